#pragma once

#include <QString>

#include <vector>

namespace glimmox::qt {

// The text of one box as the accessibility bus has heard it, and the changes still to tell it,
// in characters. The toolkit tells of its edits one 16-bit unit at a time where it removes a
// character beyond 16 bits, and of an undo or redo not at all; told here, such an edit is one
// change of whole characters, so that replaying what the bus heard over the text it had always
// gives the new text.
class TextChangeTracker {
  public:
    struct Change {
        bool inserted = false; // a deletion otherwise
        int place = 0;         // in characters
        QString text;
    };

    // An edit the toolkit tells of, at a unit of the text the bus has heard: the changes to tell
    // now, or none while the edit leaves half a pair, until the box's text is settled.
    std::vector<Change> told(int unit, const QString& removed, const QString& inserted);
    // The box's text once an edit is done: whatever of it the bus has not yet heard.
    std::vector<Change> settled(const QString& text);
    // The bus is not told, and will hear of later edits from this text on.
    void forget(const QString& text);

  private:
    QString heard_;
    bool held_ = false;
    int firstUnit_ = -1;
};

} // namespace glimmox::qt
