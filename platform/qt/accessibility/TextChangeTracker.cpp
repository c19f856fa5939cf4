#include "TextChangeTracker.h"

#include "CharacterOffsets.h"

#include <algorithm>

namespace glimmox::qt {

namespace {

// Whether a place between units falls between the halves of a pair.
bool splitsPair(const QString& text, qsizetype unit)
{
    return unit > 0 && unit < text.size() && text.at(unit - 1).isHighSurrogate() &&
           text.at(unit).isLowSurrogate();
}

std::vector<TextChangeTracker::Change> changes(const QString& before, qsizetype unit,
                                               const QString& removed, const QString& inserted)
{
    std::vector<TextChangeTracker::Change> found;
    const int place = CharacterOffsets(before).toCharacters(static_cast<int>(unit));
    if (!removed.isEmpty())
        found.push_back({false, place, removed});
    if (!inserted.isEmpty())
        found.push_back({true, place, inserted});
    return found;
}

} // namespace

std::vector<TextChangeTracker::Change> TextChangeTracker::told(int unit, const QString& removed,
                                                               const QString& inserted)
{
    const bool fits = !held_ && unit >= 0 && unit + removed.size() <= heard_.size() &&
                      QStringView(heard_).mid(unit, removed.size()) == removed;
    QString after = heard_;
    if (fits)
        after.replace(unit, removed.size(), inserted);
    // Whole characters on both sides of the edit, before and after it: its place in characters
    // is the same in both texts.
    if (fits && !splitsPair(heard_, unit) && !splitsPair(heard_, unit + removed.size()) &&
        !splitsPair(after, unit) && !splitsPair(after, unit + inserted.size())) {
        std::vector<Change> found = changes(heard_, unit, removed, inserted);
        heard_ = after;
        return found;
    }
    held_ = true;
    firstUnit_ = firstUnit_ < 0 ? unit : std::min(firstUnit_, unit);
    return {};
}

std::vector<TextChangeTracker::Change> TextChangeTracker::settled(const QString& text)
{
    const QString before = heard_;
    const int firstUnit = held_ ? firstUnit_ : -1;
    forget(text);
    const qsizetype shorter = std::min(before.size(), text.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == text.at(head))
        ++head;
    // Nothing ahead of the first unit the toolkit touched has changed, so an edit among equal
    // characters is told where it was made.
    if (firstUnit >= 0)
        head = std::min<qsizetype>(head, std::max(firstUnit, 0));
    while (head > 0 && (splitsPair(before, head) || splitsPair(text, head)))
        --head;
    qsizetype tail = 0;
    while (head + tail < shorter &&
           before.at(before.size() - 1 - tail) == text.at(text.size() - 1 - tail))
        ++tail;
    while (tail > 0 &&
           (splitsPair(before, before.size() - tail) || splitsPair(text, text.size() - tail)))
        --tail;
    if (head + tail == before.size() && head + tail == text.size())
        return {};
    return changes(before, head, before.mid(head, before.size() - head - tail),
                   text.mid(head, text.size() - head - tail));
}

void TextChangeTracker::forget(const QString& text)
{
    heard_ = text;
    held_ = false;
    firstUnit_ = -1;
}

} // namespace glimmox::qt
