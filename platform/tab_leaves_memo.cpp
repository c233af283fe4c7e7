#include "platform/tab_leaves_memo.h"

#include <QPlainTextEdit>

void LeaveMemoOnTab(QPlainTextEdit* memo) {
    memo->setTabChangesFocus(true);
}
