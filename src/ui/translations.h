#pragma once
// Qt's own texts (the buttons of the standard question and message boxes, the text field's menu)
// in Simplified Chinese, whatever the machine's language: the whole game speaks Chinese.

namespace xl::ui {

// Installs Qt's Simplified Chinese translations into the running application. False when they are
// not installed on this machine; the boxes then keep Qt's English.
bool installQtChinese();

} // namespace xl::ui
