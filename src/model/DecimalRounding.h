#pragma once

// Rounding as a number's text shows it, without making the text: a tie goes away from zero. Zero
// loses its sign, and a value that has no digits that far down is left as it is.

/// To that many digits after the decimal point, as the format 'f' does.
double roundFixed(double value, int decimals);

/// To that many digits after the first, as the format 'e' does.
double roundScientific(double value, int decimals);
