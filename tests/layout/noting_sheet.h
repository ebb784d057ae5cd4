#pragma once

// A sheet in memory that notes which fields a press writes, in the order it first writes
// each, as the window notes them for its announcer.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/sheet.h"

namespace tovrane::testing {

class NotingSheet final : public TSheet {
  public:
    std::string Text(Field field) const override { return sheet_.Text(field); }
    void SetText(Field field, std::string_view text) override {
        if (std::find(written_.begin(), written_.end(), field) == written_.end())
            written_.push_back(field);
        sheet_.SetText(field, text);
    }
    bool CBoxDbl() const override { return sheet_.CBoxDbl(); }

    MemorySheet& Sheet() { return sheet_; }
    const std::vector<Field>& Written() const { return written_; }

  private:
    MemorySheet sheet_;
    std::vector<Field> written_;
};

} // namespace tovrane::testing
