#pragma once
// The two full-screen pictures, 1024 by 1024, 24-bit; the game shows the top 768 rows.
// Table: a green felt stadium with a brass inlay and a polished wooden rail under a soft
// overhead light, on a dark floor (the bottom strip under the table holds the action buttons).
// Menu: tufted dark-green leather with a wooden strip along the bottom for the profile line.
#include <string>

namespace art {

// Both write under root; false when a file cannot be written.
bool WriteTableBackground(const std::string& root);
bool WriteMenuBackground(const std::string& root);

}  // namespace art
