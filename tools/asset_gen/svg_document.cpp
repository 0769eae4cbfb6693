/*
 * Writes an SVG drawing as text. Gradient calls append to defs_ and return a Paint that refers to
 * the new entry by id, while shape and group calls append to body_. Shapes are painted in call
 * order, so later ones cover earlier ones. depth_ counts the open groups and sets the indentation,
 * and Text() joins the parts into a complete document.
 */
#include "svg_document.hpp"

#include "number_format.hpp"

namespace grim::art {

namespace {

std::string Attr(const char* name, double v) {
    return std::string(" ") + name + "=\"" + FormatNumber(v) + "\"";
}

// The leading space lets attributes be strung together. The value is written as it stands, so it
// must already be valid between double quotes.
std::string Attr(const char* name, const std::string& v) {
    return std::string(" ") + name + "=\"" + v + "\"";
}

// Leaves out what matches the SVG defaults to keep the text short. The fill is the exception: a
// shape without one would be painted black.
std::string StyleAttributes(const Style& s) {
    std::string a = Attr("fill", s.fill.Css());
    if (!s.fill.None() && s.fill.Alpha() < 1.0) a += Attr("fill-opacity", s.fill.Alpha());
    if (s.evenOdd) a += Attr("fill-rule", std::string("evenodd"));
    if (!s.stroke.None() && s.strokeWidth > 0) {
        a += Attr("stroke", s.stroke.Css());
        a += Attr("stroke-width", s.strokeWidth);
        if (s.stroke.Alpha() < 1.0) a += Attr("stroke-opacity", s.stroke.Alpha());
        if (s.roundJoins) a += " stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    }
    if (s.opacity < 1.0) a += Attr("opacity", s.opacity);
    return a;
}

std::string Stops(const GradientStops& stops) {
    std::string out;
    for (const auto& [offset, color] : stops) {
        out += "<stop" + Attr("offset", offset) + Attr("stop-color", color.Css());
        if (color.A() < 1.0) out += Attr("stop-opacity", color.A());
        out += "/>";
    }
    return out;
}

}  // namespace

// Ids are unique within one document only.
std::string SvgDocument::NextId() {
    return "g" + std::to_string(nextId_++);
}

Paint SvgDocument::LinearGradient(Vec2 from, Vec2 to, const GradientStops& stops) {
    const std::string id = NextId();
    // With userSpaceOnUse the coordinates are those of the drawing, not of the painted shape's
    // box, so one gradient can run on across several shapes.
    defs_ += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\"" +
             Attr("x1", from.x) + Attr("y1", from.y) + Attr("x2", to.x) + Attr("y2", to.y) + ">" +
             Stops(stops) + "</linearGradient>\n";
    return Paint::Reference(id);
}

Paint SvgDocument::RadialGradient(Vec2 centre, double radius, const GradientStops& stops) {
    const std::string id = NextId();
    defs_ += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\"" +
             Attr("cx", centre.x) + Attr("cy", centre.y) + Attr("r", radius) + ">" + Stops(stops) +
             "</radialGradient>\n";
    return Paint::Reference(id);
}

void SvgDocument::Element(const std::string& tag, const std::string& attributes,
                          const Style& style) {
    body_.append(depth_ * 2, ' ');
    body_ += "<" + tag + attributes + StyleAttributes(style) + "/>\n";
}

void SvgDocument::Draw(const Path& path, const Style& style) {
    if (path.Empty()) return;
    Element("path", Attr("d", path.Data()), style);
}

// Polygons become paths, so both kinds share the same output code.
void SvgDocument::Draw(const Polygon& polygon, const Style& style) {
    if (polygon.Empty()) return;
    Draw(Path::FromPolygon(polygon), style);
}

void SvgDocument::Rect(double x, double y, double w, double h, double radius, const Style& style) {
    std::string a = Attr("x", x) + Attr("y", y) + Attr("width", w) + Attr("height", h);
    if (radius > 0) a += Attr("rx", radius) + Attr("ry", radius);
    Element("rect", a, style);
}

void SvgDocument::Circle(Vec2 c, double r, const Style& style) {
    Element("circle", Attr("cx", c.x) + Attr("cy", c.y) + Attr("r", r), style);
}

void SvgDocument::Ellipse(Vec2 c, double rx, double ry, const Style& style) {
    Element("ellipse", Attr("cx", c.x) + Attr("cy", c.y) + Attr("rx", rx) + Attr("ry", ry), style);
}

void SvgDocument::Line(Vec2 a, Vec2 b, const Style& style) {
    Element("line", Attr("x1", a.x) + Attr("y1", a.y) + Attr("x2", b.x) + Attr("y2", b.y), style);
}

// The path is left open, so a stroke does not join the last point to the first. A fill in the
// style still covers the area, as SVG closes it for filling.
void SvgDocument::Polyline(const std::vector<Vec2>& points, const Style& style) {
    if (points.size() < 2) return;
    Path p;
    p.MoveTo(points[0]);
    for (size_t i = 1; i < points.size(); ++i) p.LineTo(points[i]);
    Draw(p, style);
}

// The opacity fades the group as one picture, so overlapping shapes inside do not show through
// each other. Pair each call with EndGroup.
void SvgDocument::BeginGroup(const std::string& transform, double opacity) {
    body_.append(depth_ * 2, ' ');
    body_ += "<g";
    if (!transform.empty()) body_ += Attr("transform", transform);
    if (opacity < 1.0) body_ += Attr("opacity", opacity);
    body_ += ">\n";
    ++depth_;
}

void SvgDocument::EndGroup() {
    // An EndGroup without an open group is ignored, so no stray closing tag is written.
    if (depth_ == 0) return;
    // Lowered before indenting, so the closing tag lines up with its opening one.
    --depth_;
    body_.append(depth_ * 2, ' ');
    body_ += "</g>\n";
}

std::string SvgDocument::Translate(double x, double y) {
    return "translate(" + FormatNumber(x) + " " + FormatNumber(y) + ")";
}

// Turns about (cx, cy), clockwise on screen for positive degrees because y points down.
std::string SvgDocument::Rotate(double degrees, double cx, double cy) {
    return "rotate(" + FormatNumber(degrees) + " " + FormatNumber(cx) + " " + FormatNumber(cy) +
           ")";
}

std::string SvgDocument::Scale(double sx, double sy) {
    return "scale(" + FormatNumber(sx) + " " + FormatNumber(sy) + ")";
}

std::string SvgDocument::Text() const {
    // The viewBox has the same size as the image, so one drawing unit is one pixel.
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" +
                      Attr("width", width_) + Attr("height", height_) + " viewBox=\"0 0 " +
                      std::to_string(width_) + " " + std::to_string(height_) + "\">\n";
    if (!defs_.empty()) out += "<defs>\n" + defs_ + "</defs>\n";
    out += body_;
    // Closes groups that are still open in the returned text only; the document itself is
    // unchanged and can be drawn on further.
    for (int i = 0; i < depth_; ++i) out += "</g>\n";
    out += "</svg>\n";
    return out;
}

}  // namespace grim::art
