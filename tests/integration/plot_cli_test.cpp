// orvex-cli --plot: the window's charts as PNG and SVG pictures, drawn without a display.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "run_command.h"
#include "standin_process.h"
#include "support/temp_dir.h"

namespace orvex {
namespace {

using test::TCommandResult;
using test::TStandin;

// The size every picture has.
constexpr int Width = 1000, Height = 600;

// What an SVG picture says: its box, the texts it draws and how far right any text stands.
struct TSvgPicture {
  QString Error;  // empty when the file is well-formed XML
  QString ViewBox;
  QString Text;  // every text run, one per line
  // Where a text is placed, in viewBox units and without its own width; stays 0 when the picture
  // has no text.
  double RightmostText = 0;
};

// Walks the file once with a stack of horizontal group offsets; a text stands at the top offset
// plus its own x. Failures are handed back in Error instead of failing the test here, so callers
// must check that field before they trust the others.
TSvgPicture ReadSvg(const std::string& path) {
  TSvgPicture picture;
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    picture.Error = QStringLiteral("cannot open");
    return picture;
  }
  QXmlStreamReader xml(&file);
  // Qt writes each text inside a group translated to its place: matrix(1,0,0,1,x,y).
  std::vector<double> groupX{0};
  // Also ends at a syntax error, because atEnd is true from then on; the error is picked up after
  // the loop.
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const QString transform = xml.attributes().value(QLatin1String("transform")).toString();
      if (xml.name() == QLatin1String("svg"))
        picture.ViewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
      if (xml.name() == QLatin1String("g")) {
        // "matrix(" has 7 characters and chopped(1) takes off the closing bracket:
        // "matrix(1,0,0,1,120,40)" becomes six parts, of which part 4 is the shift to the right,
        // 120. The scale parts are ignored, so the sum holds only for groups that merely
        // translate.
        const QStringList matrix = transform.startsWith(QLatin1String("matrix("))
                                       ? transform.mid(7).chopped(1).split(QLatin1Char(','))
                                       : QStringList();
        // A group without a matrix pushes its parent's offset unchanged. Every opening tag must
        // push, because every closing one pops; the 0 at the bottom then always remains for
        // back().
        groupX.push_back(groupX.back() + (matrix.size() == 6 ? matrix[4].toDouble() : 0.0));
      } else if (xml.name() == QLatin1String("text")) {
        // Must be read before readElementText, which moves the reader on to the closing tag, where
        // the attributes are gone.
        const double x = groupX.back() + xml.attributes().value(QLatin1String("x")).toDouble();
        // An element nested inside the text would raise a reader error here and so end up in
        // Error.
        picture.Text += xml.readElementText() + QLatin1Char('\n');
        picture.RightmostText = std::max(picture.RightmostText, x);
      }
    } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
      groupX.pop_back();
    }
  }
  if (xml.hasError()) picture.Error = xml.errorString();
  return picture;
}

// Names of the top level only: a subfolder counts as one entry and its contents are not looked at.
// The set makes two listings comparable, as the iterator promises no order.
std::set<std::string> FilesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  return names;
}

class PlotCli : public testing::Test {
 protected:
  static void SetUpTestSuite() { test::KeepLocalRequestsOffProxies(); }

  TTempDir Dir;
  TStandin Standin;

  // Runs without a display and without a platform chosen: the program must choose its own.
  TCommandResult Run(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {ORVEX_CLI, "--pvgis", Standin.Url("")});
    return test::RunCommand(arguments, {{"XDG_CONFIG_HOME", (Dir.Path() / "config").string()},
                                        {"XDG_CACHE_HOME", (Dir.Path() / "cache").string()},
                                        {"DISPLAY", ""},
                                        {"WAYLAND_DISPLAY", ""},
                                        {"QT_QPA_PLATFORM", ""}});
  }
  std::string File(const std::string& name) const { return (Dir.Path() / name).string(); }

  // A project of 2015 at Szeged, fetched with the month chart of June drawn on the way.
  std::string FetchProject() const {
    const std::string project = File("p.xml");
    const TCommandResult fetch =
        Run({"fetch", "--lat", "46.25", "--lon", "20.14", "--from", "2015", "--to", "2015",
             "--output", project, "--month", "201506", "--plot", File("fetched.png")});
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one. A failed fetch thus lets the caller go on with a path that may
    // not exist.
    EXPECT_EQ(fetch.ExitCode, 0) << fetch.Errors;
    EXPECT_TRUE(fetch.Errors.empty()) << fetch.Errors;
    return project;
  }
  // Planes valued for 15 June; the first one's tilt is the one the chart shows.
  std::string PlanesFile() const {
    const std::string path = File("planes.tsv");
    std::ofstream planes(path);
    // The first row decides the tilt in the chart's title, the "45°" the plane case looks for.
    planes << "180\t45\t260\n0\t0\t240\n";
    // 12 bearings by 2 tilts, less the row already written, gives 23 more rows. The values peak at
    // south: a 45 degree plane gets 150 and a wall 120, while the south wall gets 90 + 30 + 60 =
    // 180.
    for (int orientation = 0; orientation < 360; orientation += 30)
      for (int tilt : {45, 90})
        if (orientation != 180 || tilt != 45)
          planes << orientation << "\t" << tilt << "\t"
                 << 90 + (tilt == 45 ? 60 : 30) + (orientation == 180 ? 60 : 0) << "\n";
    // The stream is closed as the function returns, so the rows are on disk before the caller
    // starts the program.
    return path;
  }
};

// A failed ASSERT leaves only this helper; the calling test carries on with its next check.
void ExpectPng(const std::string& path) {
  const QImage image(QString::fromStdString(path));
  ASSERT_FALSE(image.isNull()) << path;
  EXPECT_EQ(image.size(), QSize(Width, Height)) << path;
  // Samples every fourth pixel both ways, 250 * 150 = 37,500 of them. An empty picture would yield
  // a single colour.
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
  EXPECT_GT(colours.size(), 10) << path << ": a picture of bars, lines and texts";
}

TEST_F(PlotCli, EachChartKindIsDrawnAsPngAndSvg) {
  const std::string project = FetchProject();
  ExpectPng(File("fetched.png"));
  const std::string planes = PlanesFile();
  const struct {
    const char* Kind;
    std::vector<std::string> Arguments;
    std::vector<const char*> Texts;  // the title, the axes and the legend the window shows
  } cases[] = {
      {"day",
       {"day", "--project", project, "--date", "20150615"},
       {"2015.06.15.", "Sugárzás [W/m2]", "Hőmérséklet [°C]", "Óra", "Direkt sugárzás",
        "Diffúz sugárzás"}},
      {"month",
       {"day", "--project", project, "--month", "201507"},
       {"2015.07.", "Napi sugárzás, vízszintes", "[kWh/m2]", "Napi átlaghőmérséklet", "[°C]",
        "A hónap napja"}},
      {"plane",
       {"generate", "--input", planes, "--lat", "46.25", "--month", "6", "--day", "15"},
       {"6.15.", "45° dőlésszögű", "Napi sugárzás (a megadott egységben)", "Szög [°]", "Modell"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    for (const std::string ending : {".png", ".svg"}) {
      const std::string picture = File(std::string(c.Kind) + ending);
      // A copy for each ending, since the picture's name is appended to it.
      std::vector<std::string> arguments = c.Arguments;
      arguments.insert(arguments.end(), {"--plot", picture});
      const TCommandResult result = Run(arguments);
      ASSERT_EQ(result.ExitCode, 0) << result.Errors;
      // Complaints from Qt about the absent display would show here as well, even when the picture
      // was written.
      EXPECT_TRUE(result.Errors.empty()) << result.Errors;
      if (ending == ".png") {
        ExpectPng(picture);
        continue;
      }
      const TSvgPicture svg = ReadSvg(picture);
      ASSERT_TRUE(svg.Error.isEmpty()) << svg.Error.toStdString();
      EXPECT_EQ(svg.ViewBox, QStringLiteral("0 0 1000 600"));
      // ReadSvg puts a line end after each text run, so an expected text is found only if it lies
      // within one run.
      for (const char* text : c.Texts)
        EXPECT_TRUE(svg.Text.contains(QString::fromUtf8(text))) << text << " not in:\n"
                                                                << svg.Text.toStdString();
      // The chart is laid out at the picture's size, not drawn small in one corner of it.
      EXPECT_GT(svg.RightmostText, 0.9 * Width);
    }
  }
}

// Each refusal ends non-zero with a message naming what was wrong, and leaves no file behind:
// not the picture, not a part of it.
TEST_F(PlotCli, TheSunPathDiagramAsPngAndSvg) {
  // Gives the diagram its second profile and something to hide: on 21 December the noon sun stands
  // about 90 - 47.5 - 23.4 = 19 degrees high here, below the 25 of this obstruction.
  std::ofstream(File("house.txt")) << "150, 210, 25\n";
  for (const std::string ending : {".png", ".svg"}) {
    const std::string picture = File("sunpath" + ending);
    const TCommandResult run = Run({"horizon", "--lat", "47.5", "--lon", "19.04", "--horizon-file",
                                    File("house.txt"), "--plot", picture});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_TRUE(run.Errors.empty()) << run.Errors;
    // Drawing must not replace the printed profile: its 48 lines, one for each 7.5 degrees, still
    // come out.
    EXPECT_EQ(std::count(run.Output.begin(), run.Output.end(), '\n'), 48) << run.Output;
    if (ending == ".png") {
      ExpectPng(picture);
      continue;
    }
    const TSvgPicture svg = ReadSvg(picture);
    ASSERT_TRUE(svg.Error.isEmpty()) << svg.Error.toStdString();
    EXPECT_EQ(svg.ViewBox, QStringLiteral("0 0 1000 600"));
    // The title, both axes, both profiles, the hidden hours, a month and an hour mark.
    for (const char* text : {"Napút-diagram, 47.500 19.040", "Napmagasság [°]",
                             "Irány (0 észak, 90 kelet, 180 dél) [°]", "Domborzati horizont",
                             "Megadott horizont", "Takart órák", "jún. 21.", "dec. 21.", "12"})
      EXPECT_TRUE(svg.Text.contains(QString::fromUtf8(text))) << text << " not in:\n"
                                                              << svg.Text.toStdString();
  }
}

TEST_F(PlotCli, BadPictureNamesAndMonthsAreRefusedLeavingNoFile) {
  const std::string project = FetchProject();
  // A folder whose name has an allowed ending gets past the check of the name, so the refusal has
  // to come from the attempt to write.
  std::filesystem::create_directory(Dir.Path() / "folder.png");
  // Taken after the fetch and the new folder, so that the project, its picture and the program's
  // own folders count as already there.
  const std::set<std::string> before = FilesIn(Dir.Path());
  const size_t requests = Standin.RequestLog().size();
  // The month cases fail for different reasons: 201513 has six digits but no such month, "2015-6"
  // has six characters but not all digits, 20156 is too short, and 201607 is a proper month
  // outside the 2015 project.
  const struct {
    std::vector<std::string> Arguments;
    std::string Message;
  } cases[] = {
      {{"day", "--project", project, "--date", "20150615", "--plot", File("day.bmp")},
       "A kép neve .png vagy .svg végű legyen: " + File("day.bmp")},
      {{"fetch", "--lat", "46.25", "--lon", "20.14", "--month", "201506", "--plot",
        File("month.jpg")},
       "A kép neve .png vagy .svg végű legyen: " + File("month.jpg")},
      {{"day", "--project", project, "--date", "20150615", "--plot", File("none/day.png")},
       "A kép nem menthető ide: " + File("none/day.png")},
      {{"day", "--project", project, "--date", "20150615", "--plot", File("folder.png")},
       "A kép nem menthető ide: " + File("folder.png")},
      {{"day", "--project", project, "--month", "201513", "--plot", File("m.png")},
       "A(z) --month értéke ÉÉÉÉHH alakú hónap"},
      {{"day", "--project", project, "--month", "2015-6", "--plot", File("m.png")},
       "A(z) --month értéke ÉÉÉÉHH alakú hónap"},
      {{"fetch", "--lat", "46.25", "--lon", "20.14", "--month", "20156", "--plot", File("m.png")},
       "A(z) --month értéke ÉÉÉÉHH alakú hónap"},
      {{"day", "--project", project, "--month", "201607", "--plot", File("m.png")},
       "Nincs ilyen hónap az adatsorban: 201607"},
  };
  for (const auto& c : cases) {
    const TCommandResult result = Run(c.Arguments);
    EXPECT_NE(result.ExitCode, 0) << c.Message;
    EXPECT_NE(result.Errors.find(c.Message), std::string::npos) << result.Errors;
    // Compared after each case, so a leftover is blamed on the command that made it; a partly
    // written file under another name would show up too.
    EXPECT_EQ(FilesIn(Dir.Path()), before) << c.Message;
  }
  // Matters for the two fetch cases: a wrong ending or month must be noticed before the transfers,
  // not once the data is there to draw.
  EXPECT_EQ(Standin.RequestLog().size(), requests) << "refused before any download";
}

}  // namespace
}  // namespace orvex
