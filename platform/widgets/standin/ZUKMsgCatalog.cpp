#include <ZUKMsgCatalog.h>

namespace
{

struct Message
{
    std::string_view catalog;
    std::string_view key;
    std::string_view text;
};

/// What stands behind the keys KEY.Title and KEY.Help.
struct Caption
{
    std::string_view catalog;
    std::string_view key;
    std::string_view title;
    std::string_view help;
};

constexpr std::string_view Menu = "ZUKSktActionPushItem";

// clang-format off
constexpr Message Messages[] = {
    {"ZUKSktGrid", "Primary_size", "Grid size: "},
    {"Tessavia", "Tessavia.ZUKComVYRPolygon.NbSidesState.Warning", "The number of sides must be between /P1 and /P2."},
};

constexpr Caption Captions[] = {
    {Menu, "Concentric",        "Concentric",         "Shares the centre of this circle or ellipse."},
    {Menu, "Parallel",          "Parallel",           "Keeps the line parallel to this one."},
    {Menu, "Perpendicular",     "Perpendicular",      "Keeps the line square to this element."},
    {Menu, "On",                "On",                 "Keeps the shape on this element."},
    {Menu, "Tangent",           "Tangent",            "Keeps the shape tangent to this element."},
    {Menu, "Limits",            "Nearest end",        "Puts the point on the nearer end of this curve."},
    {Menu, "Middle",            "Middle",             "Puts the point on the middle of this line."},
    {Menu, "Type_Error",        "Other constraint",   "Applies a constraint that has no name."},
    {Menu, "Reset",             "Reset",              "Frees the point from the locked constraint or value."},
    {Menu, "ParamSub",          "Values",             "Takes values and references from the sketch."},
    {Menu, "LenRadCopy.Length", "Copy length",        "Gives the line the length of this one."},
    {Menu, "LenRadCopy.Radius", "Copy radius",        "Gives the shape the radius of this circle."},
    {Menu, "Cir3PtsRad",        "Copy radius",        "Gives the circle the radius of this one."},
    {Menu, "AngleRef",          "Angle from here",    "Measures the angle from this line."},
    {Menu, "AngleReset",        "Angle from H",       "Measures the angle from the horizontal again."},
    {Menu, "SetGPAngleRef",     "Direction from here", "Measures the direction from this line."},
    {Menu, "ResetGPAngleRef",   "Direction from H",   "Measures the direction from the horizontal again."},
};
// clang-format on

std::string_view Find(std::string_view catalog, std::string_view key)
{
    for (const Message& message : Messages)
    {
        if (message.catalog == catalog && message.key == key)
            return message.text;
    }
    for (const Caption& caption : Captions)
    {
        if (caption.catalog != catalog || !key.starts_with(caption.key))
            continue;
        if (const std::string_view suffix = key.substr(caption.key.size()); suffix == ".Title" || suffix == ".Help")
            return suffix == ".Title" ? caption.title : caption.help;
    }
    return {};
}

} // namespace

ZUKUnicodeString ZUKMsgCatalog::BuildMessage(std::string_view catalog, std::string_view key,
                                             const ZUKListValZUKUnicodeString& parameters)
{
    ZUKUnicodeString text(Find(catalog, key));
    for (int position = parameters.Size(); position >= 1; --position)
    {
        const std::string mark = "/P" + std::to_string(position);
        if (const std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), parameters[position]);
    }
    return text;
}
