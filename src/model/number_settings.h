#pragma once
// The decimal and digit-grouping characters that amounts and counts are shown with.
namespace velmora {

struct NumberSettings {
    char Decimal = '.';
    char Thousands = ',';
};

} // namespace velmora
