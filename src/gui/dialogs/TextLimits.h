#pragma once

class QWidget;

namespace pellor {

class Prompter;
class modLocale;

// The text boxes of a window (line edits, multi-line boxes, the script editor) take texts of
// any length a document can store: no shorter cut (Qt's default limit of 32767 characters
// would cut a long stored value at the next write-back), and nothing longer than
// DocumentTextLimit. An edit that would make a text longer is not taken and message 20060 says
// why. Boxes that already have a validator keep it.
void limitTextsToDocument(QWidget* window, const modLocale& locale, Prompter& prompter);

} // namespace pellor
