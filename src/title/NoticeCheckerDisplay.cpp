#include "title/NoticeChecker.h"

namespace MrlApp::Scenes::Notice {

void NoticeChecker::_UpdateNotices() {}
void NoticeChecker::_ExecNotice() { _noticeList.clear(); }
void NoticeChecker::_ExecUpdateType() {}
bool NoticeChecker::_CanShowEventEnd() { return true; }

}  // namespace MrlApp::Scenes::Notice
