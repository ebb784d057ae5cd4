// The name field and the rule that keeps what comes in to a name's limit.
#include "window/name_edit.h"

#include <algorithm>

#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include "layout/rules.h"

namespace tovrane {

namespace {

// How `after` differs from `before`: one span [start, end) of `before` replaced by
// `after`'s [start, end + grown). Where both could be told apart in several ways, the
// longest common start and then end are kept.
struct Difference {
    qsizetype start;
    qsizetype end;
};

Difference Differ(const QString& before, const QString& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    qsizetype tail = 0;
    while (tail < shorter - start &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {start, before.size() - tail};
}

bool Replaces(const QString& before, qsizetype start, qsizetype end, const QString& after) {
    const qsizetype kept = before.size() - (end - start);
    return after.size() >= kept &&
           QStringView(after).first(start) == QStringView(before).first(start) &&
           QStringView(after).last(before.size() - end) == QStringView(before).sliced(end);
}

// At most `count` characters of `text`, never splitting a surrogate pair.
QString Head(const QString& text, qsizetype count) {
    if (count <= 0)
        return {};
    if (count < text.size() && text[count - 1].isHighSurrogate() && text[count].isLowSurrogate())
        --count;
    return text.first(std::min(count, text.size()));
}

} // namespace

class TNameEdit::Rule final : public QValidator {
    Q_OBJECT

  public:
    explicit Rule(TNameEdit& edit) : QValidator(&edit), edit_(edit) {}

    State validate(QString& input, int& cursor) const override {
        if (!edit_.from_program_)
            input = edit_.Ruled(input, cursor);
        return Acceptable;
    }

  private:
    TNameEdit& edit_;
};

TNameEdit::TNameEdit(const QString& name, int limit, QWidget* parent)
    : QLineEdit(parent), limit_(limit) {
    setFrame(false);
    SetName(name);
    setValidator(new Rule(*this));
    // Not on every move of the cursor: an input method's commit moves it before Qt checks
    // the new text.
    connect(this, &QLineEdit::textChanged, this, &TNameEdit::Remember);
}

void TNameEdit::SetName(const QString& name) {
    from_program_ = true;
    setText(name);
    from_program_ = false;
    Remember();
}

bool TNameEdit::event(QEvent* event) {
    // Whatever the player does to the name starts from here. Not from events sent while
    // it is changing (Qt asks the edit about its input method halfway through a commit).
    if (in_event_ == 0)
        Remember();
    ++in_event_;
    const bool handled = QLineEdit::event(event);
    --in_event_;
    if (event->type() == QEvent::StyleChange)
        KeepTextAtTheEdges();
    return handled;
}

void TNameEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    KeepTextAtTheEdges();
}

void TNameEdit::KeepTextAtTheEdges() {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect whole = rect();
    const QRect inner = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins undo(whole.left() - inner.left(), 0, inner.right() - whole.right(), 0);
    if (textMargins() != undo)
        setTextMargins(undo);
}

void TNameEdit::Remember() {
    before_.text = text();
    if (hasSelectedText()) {
        before_.start = selectionStart();
        before_.end = selectionEnd();
    } else {
        before_.start = before_.end = cursorPosition();
    }
}

QString TNameEdit::Ruled(const QString& after, int& cursor) const {
    const QString& before = before_.text;
    qsizetype start = 0;
    qsizetype end = before.size();
    const Difference change = Differ(before, after);
    const bool deletion = after.size() == before.size() - (change.end - change.start);
    if (in_event_ > 0 && Replaces(before, before_.start, before_.end, after)) {
        // Typed, pasted or dropped where the cursor or the selection was.
        start = before_.start;
        end = before_.end;
    } else if (in_event_ > 0 || change.start == change.end || deletion) {
        // Undo and redo; from outside, an insertion or a deletion.
        start = change.start;
        end = change.end;
    }
    // Otherwise the text was set whole from outside: all of it is replaced.
    const qsizetype kept = before.size() - (end - start);
    const qsizetype incoming = after.size() - kept;
    const auto room = static_cast<qsizetype>(
        KeptOfIncoming(limit_, static_cast<std::size_t>(before.size()),
                       static_cast<std::size_t>(end - start), static_cast<std::size_t>(incoming)));
    if (incoming <= room)
        return after;
    const QString taken = Head(after.sliced(start, incoming), room);
    cursor = static_cast<int>(start + taken.size());
    return before.first(start) + taken + before.sliced(end);
}

} // namespace tovrane

#include "name_edit.moc"
