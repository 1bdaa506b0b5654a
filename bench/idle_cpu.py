#!/usr/bin/env python3
"""Runs the real game in a virtual X server's window, plays it to a few still and moving screens with
synthetic input (XTest) and prints, for each, the game's whole-process CPU seconds per wall second over
a stretch of real time (10 s unless --seconds says otherwise). Run it through bench/idle_cpu.sh."""
import argparse, ctypes, os, signal, subprocess, sys, time

parser = argparse.ArgumentParser()
parser.add_argument("program")
parser.add_argument("--seconds", type=float, default=10.0)
args = parser.parse_args()

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
for f in (x11.XFlush, x11.XDisplayWidth, x11.XDisplayHeight, x11.XKeysymToKeycode):
    f.argtypes = [ctypes.c_void_p] + ([ctypes.c_int] if f in (x11.XDisplayWidth, x11.XDisplayHeight) else
                                      [ctypes.c_ulong] if f == x11.XKeysymToKeycode else [])
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
print("screen                               process CPU", flush=True)
# The game's 1024 by 768 window is centred on the screen of a server without a window manager.
left = (x11.XDisplayWidth(display, 0) - 1024) // 2
top = (x11.XDisplayHeight(display, 0) - 768) // 2


def move(x, y):
    xtst.XTestFakeMotionEvent(display, -1, left + x, top + y, 0)
    x11.XFlush(display)
    time.sleep(0.1)


def click(x, y):
    move(x, y)
    for down in (1, 0):
        xtst.XTestFakeButtonEvent(display, 1, down, 0)
        x11.XFlush(display)
        time.sleep(0.05)


def key(keysym):
    code = x11.XKeysymToKeycode(display, keysym)
    for down in (1, 0):
        xtst.XTestFakeKeyEvent(display, code, down, 0)
        x11.XFlush(display)
        time.sleep(0.03)


ESCAPE, LETTER_R = 0xFF1B, ord("r")


def type_text(text):
    for ch in text:
        code = x11.XKeysymToKeycode(display, ord(ch))
        for down in (1, 0):
            xtst.XTestFakeKeyEvent(display, code, down, 0)
            x11.XFlush(display)
            time.sleep(0.03)


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


game = subprocess.Popen([args.program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def measure(name):
    shots = os.environ.get("IDLE_SHOTS")
    if shots:
        import shutil
        shutil.copy(os.path.join(shots, "Xvfb_screen0"), os.path.join(shots, name.replace(" ", "_").replace(",", "") + ".xwd"))
    c0, t0 = cpu_seconds(game.pid), time.monotonic()
    time.sleep(args.seconds)
    c1, t1 = cpu_seconds(game.pid), time.monotonic()
    print(f"{name:<36} {(c1 - c0) / (t1 - t0):.3f} CPU s per s", flush=True)


try:
    time.sleep(3)
    # First start: the new-profile dialog (its caret blinks).
    move(20, 20)
    measure("new-profile dialog (caret)")
    type_text("bench")
    click(334, 412)            # YES: the main menu on the new game panel (the chosen variant pulses)
    move(20, 20)
    time.sleep(1.5)
    measure("main menu, new game panel")
    # The main menu's tabs stand one under the other at x 852, from y 217 a tab every 90 pixels.
    click(852, 397)            # the Options tab: nothing on the menu moves
    move(20, 20)
    time.sleep(1.5)
    measure("main menu, options panel")
    click(852, 487)            # the Profile tab: the current profile's row pulses
    move(20, 20)
    time.sleep(1.5)
    measure("main menu, profile panel")
    click(370, 644)            # Statistics: the chart of the (empty) record
    move(20, 20)
    time.sleep(1.5)
    measure("statistics panel")
    key(LETTER_R)              # the list of recent hands
    move(20, 20)
    time.sleep(1.5)
    measure("list of recent hands")
    key(ESCAPE)
    key(ESCAPE)
    click(852, 577)            # Credits
    move(20, 20)
    time.sleep(1.5)
    measure("main menu, credits panel")
    click(852, 667)            # Quit: the question, answered no with Escape afterwards
    move(20, 20)
    time.sleep(1.5)
    measure("quit dialog")
    key(ESCAPE)
    click(852, 307)            # back to the new game panel
    click(367, 675)            # Start: the table deals, the computers act, then the human's turn
    move(20, 20)
    time.sleep(15)
    measure("table, before the first deal")
    click(160, 615)            # Deal: cards fly, the computers act, then the human is to act
    move(20, 20)
    measure("table dealing and playing")
    time.sleep(15)
    measure("table, the human to act")
    click(69, 37)              # Menu: the game is saved and the menu opens on the continue panel
    move(20, 20)
    time.sleep(1.5)
    measure("main menu, continue panel")
finally:
    game.send_signal(signal.SIGTERM)
    try:
        game.wait(10)
    except subprocess.TimeoutExpired:
        game.kill()
