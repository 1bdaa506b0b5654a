#include "ui/ButtonPanel.h"

#include <cstdlib>

#include "audio/Sound.h"
#include "gfx/TextDrawing.h"
#include "gfx/Draw.h"
#include "gfx/SpriteSheet.h"
#include "platform/AppWindow.h"
#include "platform/Cursor.h"
#include "platform/Messages.h"

ScreenButton& ButtonPanel::Button(const std::string& name) {
  ScreenButton& button = buttons[name];
  if (button.name.empty()) button.name = name;
  return button;
}

void ButtonPanel::AddButton(const std::string& name, int x, int y, int width, int height, int hitWidth,
                            int hitHeight, const std::string& caption, int textSize, uint32_t textColor,
                            uint32_t hoverTextColor, const std::string& picture) {
  ScreenButton button;
  button.name = name;
  button.x = x;
  button.y = y;
  button.right = x + width;
  button.bottom = y + height;
  bool ownHitBox = hitWidth != 0 && hitHeight != 0;
  button.hitWidth = int16_t(ownHitBox ? hitWidth : width);
  button.hitHeight = int16_t(ownHitBox ? hitHeight : height);
  button.caption = caption;
  button.textSize = textSize;
  button.textColor = textColor;
  button.hoverTextColor = hoverTextColor;
  button.picture = picture;
  button.disabled = false;
  button.visible = true;
  button.added = true;
  buttons[name] = button;
}

void ButtonPanel::SetCaption(const std::string& name, const std::string& text) { Button(name).caption = text; }

void ButtonPanel::SetColors(const std::string& name, uint32_t textColor, uint32_t hoverTextColor) {
  ScreenButton& button = Button(name);
  button.textColor = textColor;
  button.hoverTextColor = hoverTextColor;
}

void ButtonPanel::SetVisible(const std::string& name, bool visible) { Button(name).visible = visible; }

void ButtonPanel::SetEnabled(const std::string& name, bool enabled) {
  Button(name).disabled = !enabled;
  if (!enabled && hovered == name) hovered.clear();
}

bool ButtonPanel::IsEnabled(const std::string& name) { return !Button(name).disabled; }

void ButtonPanel::SetMenuTextSize(int size) { Button("Menu").textSize = size; }

// A press stays until it is taken: mouse motion routinely follows a click before the next Update.
void ButtonPanel::UpdateHover(bool click) {
  hovered.clear();
  bool found = false;
  for (auto& [name, button] : buttons) {
    if (button.disabled) continue;
    if (MouseX >= button.x && MouseX <= button.x + button.hitWidth && MouseY >= button.y &&
        MouseY <= button.y + button.hitHeight) {
      hovered = name;
      if (click) Press(name);
      found = true;
    }
  }
  if (found && !IsHoverCursorShown()) SetHoverCursor(true);
  if (!found && IsHoverCursorShown()) SetHoverCursor(false);
}

void ButtonPanel::Press(const std::string& name) {
  if (Button(name).disabled) return;
  pressed = name;
  PlaySound("click.wav");
}

std::string ButtonPanel::TakePressed() {
  std::string name = pressed;
  pressed.clear();
  return name;
}

void ButtonPanel::RouteMouse(uint32_t message) {
  if (message == Msg::MouseMove) UpdateHover(false);
  if (message == Msg::LeftButtonDown) UpdateHover(true);
}

void ButtonPanel::Draw() {
  for (auto& [name, button] : buttons) {
    SetColor(0xFFFFFFFFu);
    int width = button.right - button.x;
    SpriteSheet sprite;
    sprite.Setup(button.picture, width, button.bottom - button.y, 2, 1, 0.0f, false);
    sprite.frame = 0;
    uint32_t captionColor = button.textColor;
    if (name == hovered) {
      sprite.frame = 1;
      captionColor = button.hoverTextColor;
    }
    if (!button.visible) continue;
    if (!button.picture.empty()) sprite.Draw2D(width < 0 ? button.x + std::abs(width) : button.x, button.y);
    int cx = int16_t(button.x + button.hitWidth / 2);
    int cy = int16_t(button.y + button.hitHeight / 2);
    int top = cy - button.textSize / 2;
    if ((captionColor >> 24) == 255) {
      SetColor(0xFF000000u);
      DrawText(button.caption, float(cx + 1), float(top + 1), float(button.textSize), 2, false);
    }
    SetColor(captionColor);
    DrawText(button.caption, float(cx), float(top), float(button.textSize), 2, false);
  }
}
