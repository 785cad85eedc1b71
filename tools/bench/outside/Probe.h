// What the probe in a watched program can be told, one byte each on standard input.
#pragma once

namespace solitaire::bench {

enum class ProbeOrder : char { TapStock, Minimise };

}  // namespace solitaire::bench
