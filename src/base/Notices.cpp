#include "base/Notices.h"

namespace {
// A flood of damaged files (a folder of them) shows the first ones only.
constexpr size_t MaxNotices = 20;

std::vector<Notice>& List() {
  static std::vector<Notice> notices;
  return notices;
}
}  // namespace

void AddNotice(const std::string& key, const std::string& file, const std::string& copy) {
  if (List().size() >= MaxNotices) return;
  for (const Notice& notice : List())
    if (notice.key == key && notice.file == file) return;
  List().push_back({key, file, copy});
}

const std::vector<Notice>& PendingNotices() { return List(); }

void DismissNotice() {
  if (!List().empty()) List().erase(List().begin());
}

void ClearNotices() { List().clear(); }
