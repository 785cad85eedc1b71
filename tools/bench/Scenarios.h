// What `bench` measures. Each scenario runs in a process of its own, so none warms a cache or fills the heap for
// another.
#pragma once

#include <string>
#include <vector>

#include "tools/bench/Measure.h"

namespace solitaire::bench {

struct Figure {
  bool IsMet() const { return value <= limit; }

  std::string name;
  double value = 0;
  double limit = 0;
  std::string unit;
  std::string detail;
};

using Figures = std::vector<Figure>;

Figures MeasureRules();
Figures MeasureTable();
Figures MeasureProgram();
Figures MeasureMemory();
Figures MeasurePanels();
Figures MeasureWindow();
// Every panel opened once in the real window, for its peak of memory.
Figures MeasureWindowPanels();
Figures MeasureServer();

}  // namespace solitaire::bench
