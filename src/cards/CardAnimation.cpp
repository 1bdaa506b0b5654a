#include "cards/CardAnimation.h"

#include <cmath>

#include "audio/Sound.h"
#include "cards/Deck.h"
#include "cards/TablePace.h"
#include "gfx/Numeric.h"
#include "gfx/Projection.h"
#include "gfx/RenderBackend.h"

namespace {

constexpr ColorWord DimmedColor = MakeColor(215, 215, 215, 255);

float Lerp(float from, float to, double p) { return float(from + (to - from) * p); }

void EndMove(Card& card) {
  card.moveSoundPlayed = false;
  card.position = card.toPosition;
  card.rotation.z = 0;
  card.scale = card.toScale;
  if (card.turnAfterMove) {
    card.animState = CardTurning;
    card.moveTimer.Restart();
    card.moveTimer.SetPaused(true);
  } else {
    card.animState = CardIdle;
  }
}

void StepMove(Card& card) {
  if (!card.moveSoundPlayed && card.animState != CardJumping) {
    PlaySound("deal1.wav");
    card.moveSoundPlayed = true;
  }
  card.moveTimer.SetPaused(false);
  // Half a second at the normal pace.
  double p = card.moveTimer.Elapsed() * 2 / TablePace();
  if (p > 1 || card.animState == CardJumping) {
    EndMove(card);
    return;
  }
  card.position.x = Lerp(card.fromPosition.x, card.toPosition.x, p);
  card.position.y = Lerp(card.fromPosition.y, card.toPosition.y, p);
  // The card rises off the pile first and only then comes down onto its place.
  if (p > 0.5) card.position.z = Lerp(card.fromPosition.z, card.toPosition.z, (p - 0.5) * 2);
  card.scale.x = Lerp(card.fromScale.x, card.toScale.x, p);
  card.scale.y = Lerp(card.fromScale.y, card.toScale.y, p);
  card.scale.z = Lerp(card.fromScale.z, card.toScale.z, p);
  if (card.spin == CardSpinForwards) card.rotation.z = float(p * 360);
  if (card.spin == CardSpinBackwards) card.rotation.z = float(p * -360);
}

void StepTurn(Card& card) {
  if (card.faceUp) {
    card.animState = CardIdle;
    return;
  }
  if (!card.turnSoundPlayed) {
    card.turnSoundPlayed = true;
    PlaySound("deal2.wav");
  }
  card.moveTimer.SetPaused(false);
  double q = card.moveTimer.Elapsed() * 2 / TablePace();
  if (q > 1) {
    card.turnSoundPlayed = false;
    card.faceUp = true;
    card.rotation = Float3{};
    card.position.z = card.toPosition.z;
    card.animState = CardIdle;
    return;
  }
  card.rotation.y = card.spin == CardSpinBackwards ? float(180 - q * 180) : float(q * 180 - 180);
  // Lifted towards the viewer at mid-turn, settling back as it lands.
  card.position.z = card.toPosition.z - std::fabs(std::sin(DegToRad(card.rotation.y)) * 150.0f);
}

}  // namespace

void Card::UpdateAnimation() {
  // A jump drops any delay and lands now; a timer started this instant has not yet "expired" on
  // a clock that has not moved, so the jump does not wait for one.
  if (animState == CardJumping)
    delayTimer.Start(0);
  else if (!delayTimer.Expired())
    return;
  if (animState == CardMoving || animState == CardJumping)
    StepMove(*this);
  else if (animState == CardTurning)
    StepTurn(*this);
}

void Deck::UpdateAnimations() { UpdateCardList(cards); }

SpriteSheet& CardSetSprite() {
  static SpriteSheet sprite;
  return sprite;
}

void SetupCardSetSprite() { CardSetSprite().Setup("CardSet", 128, 128, 8, 8, 0.0f, false); }

void StartDeal(Card& card, const Float3& target, const Float3& targetScale, bool turnOver, double delay) {
  card.fromPosition = card.position;
  card.fromScale = card.scale;
  card.toPosition = target;
  card.toScale = targetScale;
  card.spin = int32_t(RandomUpTo(10));
  card.turnAfterMove = turnOver;
  card.animState = CardMoving;
  card.moveTimer.Restart();
  card.moveTimer.SetPaused(true);
  card.delayTimer.Start(Paced(delay));
}

void LandCard(Card& card) {
  if (card.animState == CardIdle) return;
  if (card.animState == CardMoving || card.animState == CardJumping) {
    card.position = card.toPosition;
    card.scale = card.toScale;
    card.rotation.z = 0;
  }
  if (card.turnAfterMove || card.animState == CardTurning) {
    card.faceUp = true;
    card.rotation = Float3{};
    card.position.z = card.toPosition.z;
  }
  card.animState = CardIdle;
  card.moveSoundPlayed = card.turnSoundPlayed = false;
  card.delayTimer.Expire();
}

void StartTurnUp(Card& card, double delay) {
  card.dimmed = false;
  if (card.faceUp) return;
  card.turnAfterMove = true;
  card.delayTimer.Start(Paced(delay));
  if (card.animState != CardMoving) {
    card.animState = CardTurning;
    card.moveTimer.Restart();
    card.moveTimer.SetPaused(true);
  }
}

void UpdateCardList(std::vector<Card>& cards) {
  for (Card& card : cards) card.UpdateAnimation();
}

namespace {

void DrawCardAs(const Card& card, ColorWord color, float lift, float shift = 0) {
  SetProjectionMode(2);
  Renderer().Enable(Capability::AlphaTest);
  SpriteSheet& sprite = CardSetSprite();
  sprite.color = color;
  sprite.frame = unsigned(FaceCell(card));
  sprite.Draw3D(card.position.x + shift, card.position.y + lift, card.position.z, card.scale.x, card.scale.y, card.scale.z,
                card.rotation.x, card.rotation.y, card.rotation.z);
}

}  // namespace

void DrawCard(const Card& card) { DrawCardAs(card, card.dimmed ? DimmedColor : OpaqueWhite, 0); }

void DrawCardList(const std::vector<Card>& cards) {
  const size_t n = cards.size();
  for (size_t i = 0; i < n; ++i) {
    RenderBackend& r = Renderer();
    r.Enable(Capability::PolygonOffsetFill);
    r.PolygonOffset(0, float(n - i));
    DrawCard(cards[i]);
    r.Disable(Capability::PolygonOffsetFill);
  }
}

void DrawCardListShaded(const std::vector<Card>& cards, const std::vector<CardShade>& shades) {
  const size_t n = cards.size();
  for (size_t i = 0; i < n; ++i) {
    RenderBackend& r = Renderer();
    r.Enable(Capability::PolygonOffsetFill);
    r.PolygonOffset(0, float(n - i));
    if (i < shades.size())
      DrawCardAs(cards[i], shades[i].color, shades[i].lift, shades[i].shift);
    else
      DrawCard(cards[i]);
    r.Disable(Capability::PolygonOffsetFill);
  }
}
