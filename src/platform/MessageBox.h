#pragma once
// A modal error box for failures that end the program before or outside its window.
#include <functional>
#include <string>

// Shows `text` (UTF-8) under `title` with an OK button and returns when the player has closed it,
// or at once when no box can be shown (no display): the caller also writes the text to standard
// error.
void ShowErrorMessage(const std::string& title, const std::string& text);

// Tests: the hook receives title and text instead of a box being shown; nullptr shows boxes again.
void SetErrorMessageHookForTesting(std::function<void(const std::string&, const std::string&)> hook);
