#pragma once
// Messages of the core, printed to the error stream as UTF-8; questions are
// answered "Cancel"/"No" since nobody is there to answer them.
#include "model/prompter.h"

#include <iosfwd>

namespace velmora::cli {

class CliPrompter : public Prompter {
public:
    explicit CliPrompter(std::ostream& err) : err_(err) {}
    MessageAnswer Show(const Message& message) override;
    int Count() const { return count_; }

private:
    std::ostream& err_;
    int count_ = 0;
};

} // namespace velmora::cli
