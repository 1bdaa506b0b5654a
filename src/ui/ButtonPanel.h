#pragma once
// The named buttons of a screen: hit testing against the logical mouse position, the hover
// cursor, pressing with the click sound, and drawing. Screens react to buttons only by name: they
// take the pressed name once at the start of every Update.
//
// Any operation that names a button that does not exist creates it with the defaults.
#include <cstdint>
#include <map>
#include <string>

#include "ui/ScreenButton.h"

class ButtonPanel {
 public:
  // Creates or replaces a button: right = x + width, bottom = y + height; the hit box is
  // (hitWidth, hitHeight) when both are non-zero, else (width, height); enabled, visible, added.
  void AddButton(const std::string& name, int x, int y, int width, int height, int hitWidth, int hitHeight,
                 const std::string& caption, int textSize, uint32_t textColor, uint32_t hoverTextColor,
                 const std::string& picture);
  void SetCaption(const std::string& name, const std::string& text);
  void SetColors(const std::string& name, uint32_t textColor, uint32_t hoverTextColor);
  void SetVisible(const std::string& name, bool visible);
  // Disabling the hovered button also clears the hover.
  void SetEnabled(const std::string& name, bool enabled);
  bool IsEnabled(const std::string& name);
  // Caption size of the button "Menu" (the table screens use it).
  void SetMenuTextSize(int size);

  // Hit test at (MouseX, MouseY), inclusive bounds, in name order; the last match wins. With
  // `click` every match is pressed; a pending press is never cleared here, so moves after a click
  // keep it. Switches between the normal and the hover cursor.
  void UpdateHover(bool click);
  // Presses an enabled button: it becomes the pressed name and "click.wav" plays.
  void Press(const std::string& name);
  // The pressed name, cleared; "" when nothing was pressed since the last call.
  std::string TakePressed();
  std::string Hovered() const { return hovered; }

  // Draws every button in name order, in the flat projection.
  void Draw();

  // The default mouse routing of menus: move hovers, left button presses.
  void RouteMouse(uint32_t message);

  std::string hovered;
  std::string pressed;
  std::map<std::string, ScreenButton> buttons;

  ScreenButton& Button(const std::string& name);
};
