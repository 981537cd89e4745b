/// What the program prints. Other programs parse it.
#pragma once

#include <iosfwd>
#include <string>

class ZUKSketchingAssistant;

namespace plexor
{

class ElementNames;
class Sketch;
enum class PointRole;

/// The attribute that names a curve's point in that role, in a script and in the printed sketch.
const char* WordFor(PointRole role);

/// The agent's valuation as it follows the word `at`: "65 15 on-curve:W internal". "none" without one, or without
/// an agent.
std::string DescribeValuation(ZUKSketchingAssistant* assistant, ElementNames& names);

/// Points, then curves, then constraints, each in order of creation. Every element must have its name.
void PrintSketch(std::ostream& output, const Sketch& sketch);

} // namespace plexor
