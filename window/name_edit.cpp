#include "window/name_edit.h"

#include <algorithm>

namespace tovrane {

TNameEdit::TNameEdit(const QString& name, int limit, QWidget* parent)
    : QLineEdit(parent), limit_(limit) {
    setFrame(false);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { Fit(text.size()); });
    SetName(name);
}

void TNameEdit::SetName(const QString& name) {
    // Make room first, or setText would cut the name; a shorter name lowers the room after.
    if (name.size() > maxLength())
        Fit(name.size());
    setText(name);
}

void TNameEdit::Fit(qsizetype length) {
    const int room = std::max<int>(limit_, static_cast<int>(std::min<qsizetype>(length, 32767)));
    if (room == maxLength())
        return;
    // QLineEdit puts the cursor at the end whenever its maximum changes.
    const int cursor = cursorPosition();
    setMaxLength(room);
    setCursorPosition(cursor);
}

} // namespace tovrane
