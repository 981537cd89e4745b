/*
 * Finds texts by catalogue and key in three constant tables and fills in their parameters.
 * Messages are stored under their whole key, while captions and fields are stored under a stem
 * that the key extends with ".Title" or ".Help". BuildMessage gets the text from Find, which
 * searches messages, captions and fields in that order, and then puts the parameters in place of
 * the marks /P1, /P2 and so on.
 */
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

/// A label of the tools palette and its editor, if it has one. They share their caption.
struct Field
{
    std::string_view label;
    // Empty where the label stands alone; TextOf then passes over this stem.
    std::string_view editor;
    std::string_view title;
    std::string_view help;
};

// Rows of Fields carry no catalogue of their own, so Find compares the one asked for with this
// name.
constexpr std::string_view Palette = "ZUKDialogAgent";
constexpr std::string_view Menu = "ZUKSktActionPushItem";

// clang-format off
constexpr Message Messages[] = {
    {"ZUKSktGrid", "Primary_size", "Grid size: "},
    {"Tessavia", "Tessavia.ZUKComVYRPolygon.NbSidesState.Warning", "The number of sides must be between /P1 and /P2."},
};

// A stem may contain a dot itself: the help of "LenRadCopy.Length" has the key
// "LenRadCopy.Length.Help".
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

// The stems must match the names in the keys exactly, underscore included: "AngleLabel" and
// "Angle_Label" are different rows with different help.
constexpr Field Fields[] = {
    {"Name",               "",                   "Point",        "The point being placed."},
    {"ULabel",             "UEditor",            "H",            "The horizontal coordinate of the point."},
    {"VLabel",             "VEditor",            "V",            "The vertical coordinate of the point."},
    {"AngleLabel",         "AngleEditor",        "Angle",        "The direction of the tangent."},
    {"Label",              "Value",              "Value",        "The value that the command asks for."},
    {"Check",              "",                   "Option",       "Turns the option on or off."},
    {"Length_Label",       "Length_Value",       "Length",       "The length of the line."},
    {"Angle_Label",        "Angle_Value",        "Angle",        "The angle from the reference direction."},
    {"Radius_Label",       "Radius_Value",       "Radius",       "The radius of the shape."},
    {"Diameter_Label",     "Diameter_Value",     "Diameter",     "The diameter of the shape."},
    {"StartAngle_Label",   "StartAngle_Value",   "Start angle",  "Where the arc starts on its circle."},
    {"SectorAngle_Label",  "SectorAngle_Value",  "Sector",       "The angle that the arc spans."},
    {"MajorRadius_Label",  "MajorRadius_Value",  "Major radius", "Half the first axis of the ellipse."},
    {"MinorRadius_Label",  "MinorRadius_Value",  "Minor radius", "Half the second axis of the ellipse."},
    {"Excentricity_Label", "Excentricity_Value", "Eccentricity", "How open the curve is."},
    {"NbSides_Label",      "NbSides_Value",      "Sides",        "The number of sides of the polygon."},
};
// clang-format on

/// The title or the help, when `key` is one of the two keys of `stem`.
template <class Row>
std::string_view TextOf(const Row& row, std::string_view stem, std::string_view key)
{
    // Any key starts with an empty stem, so without this test a row that has no editor would
    // answer the bare key ".Title".
    if (stem.empty() || !key.starts_with(stem))
        return {};
    key.remove_prefix(stem.size());
    // The rest must be exactly one of the two endings. For the stem "On", the key "On.Title"
    // leaves ".Title" and matches, whereas "OnCurve.Title" leaves "Curve.Title" and gives nothing.
    return key == ".Title" ? row.title : key == ".Help" ? row.help : std::string_view();
}

std::string_view Find(std::string_view catalog, std::string_view key)
{
    for (const Message& message : Messages)
    {
        if (message.catalog == catalog && message.key == key)
            return message.text;
    }
    for (const Caption& caption : Captions)
    {
        // An empty text means that the stem or the ending did not match, so the search goes on to
        // the next row.
        if (const std::string_view text = TextOf(caption, caption.key, key);
            !text.empty() && caption.catalog == catalog)
            return text;
    }
    for (const Field& field : Fields)
    {
        // Either stem leads to the same row: "ULabel.Help" and "UEditor.Help" give one text.
        for (const std::string_view stem : {field.label, field.editor})
        {
            if (const std::string_view text = TextOf(field, stem, key); !text.empty() && catalog == Palette)
                return text;
        }
    }
    // An unknown key gives an empty text, which BuildMessage returns without an error.
    return {};
}

} // namespace

ZUKUnicodeString ZUKMsgCatalog::BuildMessage(std::string_view catalog, std::string_view key,
                                             const ZUKListValZUKUnicodeString& parameters)
{
    ZUKUnicodeString text(Find(catalog, key));
    // Counts down because "/P1" is also the start of "/P10": going up, the first parameter would
    // replace part of that mark and leave a stray 0. Positions start at 1, like the indices of the
    // list.
    for (int position = parameters.Size(); position >= 1; --position)
    {
        const std::string mark = "/P" + std::to_string(position);
        // Replaces the first occurrence of the mark; a parameter whose mark is absent is passed
        // over. With the parameters 3 and 24, the polygon warning ends in "between 3 and 24."
        if (const std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), parameters[position]);
    }
    return text;
}
