#pragma once

#include <QLineEdit>

namespace tovrane {

// A name the player can retype, drawn flat in the window's face colour so that it reads
// as a label. The player may type at most `limit` characters, yet a name may start
// longer than that ("The Enemy" against 7): such a name keeps its whole text, can lose
// characters, and takes no more until it is shorter than the limit.
//
// QLineEdit::setMaxLength alone would cut the longer name, so the edit's own maximum is
// kept at the larger of the limit and the present length: it never cuts, and as the
// text shrinks the maximum shrinks with it down to the limit.
class TNameEdit final : public QLineEdit {
  public:
    TNameEdit(const QString& name, int limit, QWidget* parent);

    // Sets the name from the program, whatever its length.
    void SetName(const QString& name);

  private:
    void Fit(qsizetype length);

    int limit_;
};

} // namespace tovrane
