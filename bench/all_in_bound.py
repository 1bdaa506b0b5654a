#!/usr/bin/env python3
"""The most any computer player can win heads-up against a player who goes all-in every hand (the
simulator's always-raise in no-limit), and the share of the pot a hand needs at each depth to be
played for the game.

Against such a player a hand is played for the whole stack or folded, so the best play is worked out
exactly: every hand's share of the pot against any hand comes from poker_odds (every Hold'em starting
hand, a fixed sample of Omaha and of Stud ones), and the tournament is played back from the hand where
the doubling stake has eaten both stacks. Hold'em and Omaha fold nothing out of turn and the big blind
out of the blind; Stud loses the ante. The simulator's games are weighted as it deals them: 1,000 or
10,000 chips, a stake of 10, 50, 100, 500 or 1,000, doubling every 5 to 10 hands.

usage: bench/all_in_bound.py [BUILD_DIR]   (default build; needs tools/odds/poker_odds built)
"""
import bisect, os, random, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

build = sys.argv[1] if len(sys.argv) > 1 else "build"
odds = os.path.join(build, "tools", "odds", "poker_odds")
Ranks = "23456789TJQKA"
Deck = [r + s for r in Ranks for s in "cdhs"]


def share(kind, hand, up=None):
    args = [odds, "--kind", kind, "--hand", hand, "--opponents", "1"] + (["--up", up] if up else [])
    out = subprocess.run(args, capture_output=True, text=True, check=True).stdout
    return float(out.split("win chance")[1].strip().rstrip("%")) / 100


def holdem_hands():
    hands = []
    for i, a in enumerate(Ranks):
        for b in Ranks[: i + 1]:
            if a == b:
                hands.append((f"{a}s {a}h", None, 6))
            else:
                hands += [(f"{a}s {b}s", None, 4), (f"{a}s {b}h", None, 12)]
    return hands


def sampled(count, own, seen, seed):
    draw = random.Random(seed)
    hands = []
    for _ in range(count):
        cards = draw.sample(Deck, own + seen)
        hands.append((" ".join(cards[:own]), " ".join(cards[own:]) or None, 1))
    return hands


def shares(kind, hands):
    with ThreadPoolExecutor(os.cpu_count() or 4) as pool:
        values = list(pool.map(lambda h: share(kind, h[0], h[1]), hands))
    table = sorted(zip(values, (h[2] for h in hands)))
    total = sum(w for _, w in table)
    return [v for v, _ in table], [w / total for _, w in table]


class Shares:
    """E[max(e * win + (1 - e) * lose, fold)] over the hands, by a threshold on the sorted shares."""

    def __init__(self, values, weights):
        self.values = values
        n = len(values)
        self.tail_p = [0.0] * (n + 1)
        self.tail_pe = [0.0] * (n + 1)
        for i in range(n - 1, -1, -1):
            self.tail_p[i] = self.tail_p[i + 1] + weights[i]
            self.tail_pe[i] = self.tail_pe[i + 1] + weights[i] * values[i]

    def best(self, win, lose, fold):
        d = win - lose
        if d <= 1e-12:
            return max(lose, fold)
        i = bisect.bisect_left(self.values, (fold - lose) / d)
        return (1 - self.tail_p[i]) * fold + self.tail_p[i] * lose + self.tail_pe[i] * d


def play(hands, stack, doubling, ante):
    """The chance of winning a game of `stack` stakes each, and the shares needed at its start in the
    big blind and out of it (in Stud both with the ante in)."""
    total = 2 * stack
    last = 0
    stake = 1
    while stake < total:
        last += doubling
        stake *= 2
    last += 40
    # value[c]: the chance of winning the game with c of the `total` chips, before the next hand.
    blind_next = [c / total for c in range(total + 1)]   # this player posts the next big blind
    other_next = list(blind_next)
    lines = (0.0, 0.0)
    for hand in range(last - 1, -1, -1):
        stake = min(2 ** (hand // doubling), total)
        after_blind, after_other = other_next, blind_next   # the blind moves on
        blind_now = [0.0] * (total + 1)
        other_now = [0.0] * (total + 1)
        for c in range(1, total):
            at_risk = min(c, total - c)
            if ante:
                v = after_blind
                blind_now[c] = (0.5 * (v[c + at_risk] + v[c - at_risk]) if at_risk <= stake else
                                hands.best(v[c + at_risk], v[c - at_risk], v[c - stake]))
                other_now[c] = blind_now[c]
                continue
            v = after_blind
            blind_now[c] = (0.5 * (v[c + at_risk] + v[c - at_risk]) if c <= stake else
                            hands.best(v[c + at_risk], v[c - at_risk], v[c - stake]))
            v = after_other
            other_now[c] = hands.best(v[c + at_risk], v[c - at_risk], v[c])
        blind_now[total] = other_now[total] = 1.0
        if hand == 0:
            # All in against all in at even stacks: the game is won or lost, so the share needed is
            # the chance of winning the game after folding.
            lines = (after_blind[stack - min(stake, stack)], (after_blind if ante else after_other)[
                stack - (min(stake, stack) if ante else 0)])
        blind_next, other_next = blind_now, other_now
    return 0.5 * (blind_next[stack] + other_next[stack]), lines


games = [
    ("Hold'em", "holdem", holdem_hands(), False),
    ("Omaha", "omaha", sampled(600, 4, 0, 5), False),
    ("Stud", "stud", sampled(600, 3, 1, 7), True),
]
for name, kind, hand_list, ante in games:
    hands = Shares(*shares(kind, hand_list))
    print(f"{name}: the share a hand needs to be played for the game, by the stacks in stakes")
    for k, where in enumerate(("in the big blind" if not ante else "with the ante in", "out of the blind")):
        if ante and k == 1:
            break
        print(f"  {where:17s}" + "  ".join(f"{d}: {play(hands, d, 7, ante)[1][k]:.3f}"
                                           for d in (3, 10, 20, 50, 100, 300, 1000)))
    best = 0.0
    for money in (1000, 10000):
        for stake in (10, 50, 100, 500, 1000):
            depth = money // stake
            doublings = range(5, 11) if depth <= 200 else (5, 7, 10)
            best += sum(play(hands, depth, m, ante)[0] for m in doublings) / len(doublings) / 10
    print(f"  at best the computer player wins {best:.3f} of the games: the all-in player keeps "
          f"{(1 - best) / 0.5:.2f}x its fair share\n", flush=True)
