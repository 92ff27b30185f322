// The index of screens (scripts/screens): one line for each screen the
// program registers, no more and no fewer, each with the caption of the menu
// catalogue and a unit file of the tree that declares its form class.

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>
#include <utility>

#include "shell/Pantallas.h"
#include "support/RaizTemporal.h"

namespace {

// Runs the index script, parses its tab-separated output into records and compares them with the
// screens registered by the program and with the source tree. LeerIndice does the running and
// parsing for both tests. The first test checks the whole index against the registry and the
// headers on disk, the second a handful of known lines word for word.
struct TLineaIndice {
  int Numero = 0;
  QString Clase, Titulo, Unidad, Entrada, Pestana;
};

// Its checks do not stop the test: after a failed or late script it returns the lines that could
// be read, and the callers compare those.
QList<TLineaIndice> LeerIndice() {
  QProcess script;
  script.setWorkingDirectory(CarpetaFuentes());
  script.start(QStringLiteral("bash"), {CarpetaFuentes() + QStringLiteral("/scripts/screens")});
  EXPECT_TRUE(script.waitForFinished(60000));
  EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
  QList<TLineaIndice> lineas;
  for (const QString& l : QString::fromUtf8(script.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    // The newline that ends the output leaves an empty last piece, which is not a line of the
    // index.
    if (l.isEmpty()) continue;
    const QStringList c = l.split(QLatin1Char('\t'));
    EXPECT_EQ(c.size(), 6) << l.toStdString();
    // The failure is already reported; skipping the line avoids reading c[5] out of range.
    if (c.size() != 6) continue;
    lineas.append({c[0].toInt(), c[1], c[2], c[3], c[4], c[5]});
  }
  return lineas;
}

TEST(IndicePantallasTest, CadaPantallaRegistradaTieneSuLineaConTituloYUnidad) {
  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  // Multisets, so that a screen listed twice but registered once makes a difference, which plain
  // sets would hide.
  std::multiset<std::pair<int, QString>> registradas, listadas;
  for (const TEntradaPantalla& e : registro.Entradas()) registradas.insert({e.Numero, e.Clase});

  const QList<TLineaIndice> indice = LeerIndice();
  for (const TLineaIndice& l : indice) {
    listadas.insert({l.Numero, l.Clase});
    const std::string quien = QStringLiteral("%1 %2").arg(l.Numero).arg(l.Clase).toStdString();
    EXPECT_FALSE(l.Titulo.trimmed().isEmpty()) << quien;
    EXPECT_FALSE(l.Entrada.trimmed().isEmpty()) << quien;
    EXPECT_FALSE(l.Pestana.trimmed().isEmpty()) << quien;
    // The unit is a .cpp of the tree whose header declares the form class.
    ASSERT_TRUE(l.Unidad.endsWith(QStringLiteral(".cpp"))) << quien;
    EXPECT_TRUE(QFileInfo::exists(CarpetaFuentes() + QLatin1Char('/') + l.Unidad)) << quien;
    QString cabecera = l.Unidad;
    // Drops ".cpp", whose presence was asserted above: "shell/P280.cpp" gives "shell/P280" and
    // then the header "shell/P280.h".
    cabecera.chop(4);
    QFile h(CarpetaFuentes() + QLatin1Char('/') + cabecera + QStringLiteral(".h"));
    ASSERT_TRUE(h.open(QIODevice::ReadOnly)) << quien;
    // The multiline option lets ^ match at the start of any line of the header, and \b keeps a
    // class such as TF28 from matching TF280.
    const QRegularExpression declaracion(QStringLiteral("^class +%1\\b").arg(l.Clase),
                                         QRegularExpression::MultilineOption);
    EXPECT_TRUE(declaracion.match(QString::fromUtf8(h.readAll())).hasMatch()) << quien;
  }
  EXPECT_EQ(indice.size(), static_cast<qsizetype>(registro.Entradas().size()));
  EXPECT_EQ(listadas, registradas);
}

// A few screens of different folders and tabs, read as the catalogue and the
// tree give them.
TEST(IndicePantallasTest, LasLineasNombranTituloEntradaYPestanaDelCatalogo) {
  const QList<TLineaIndice> indice = LeerIndice();
  struct TCaso {
    int Numero;
    const char* Clase;
    const char* Titulo;
    const char* Unidad;
    const char* Entrada;
    const char* Pestana;
  };
  const TCaso casos[] = {
      {6, "TF06", "Asientos", "ledger/entries/P06.cpp", "Asientos", "Asientos / Asientos"},
      {152, "TF152", "Mantenimiento del plan de cuentas", "ledger/chart/P152.cpp", "Plan de Cuentas",
       "Plan de Cuentas / Plan General"},
      {52, "TFModelo347", "Modelo 347", "tax/informative/FormularioModelo347.cpp", "Modelo 347",
       "Impuestos / Declaraciones I.V.A."},
      {280, "TF280", "Agenda", "shell/P280.cpp", "Agenda", "Empresa / Empresa"},
  };
  for (const TCaso& c : casos) {
    bool hallada = false;
    for (const TLineaIndice& l : indice) {
      // Both number and class must agree, since the number alone is not taken as unique.
      if (l.Numero != c.Numero || l.Clase != QLatin1String(c.Clase)) continue;
      hallada = true;
      EXPECT_EQ(l.Titulo, QString::fromUtf8(c.Titulo)) << c.Numero;
      EXPECT_EQ(l.Unidad, QString::fromUtf8(c.Unidad)) << c.Numero;
      EXPECT_EQ(l.Entrada, QString::fromUtf8(c.Entrada)) << c.Numero;
      EXPECT_EQ(l.Pestana, QString::fromUtf8(c.Pestana)) << c.Numero;
    }
    // Without this a missing screen would pass, as the comparisons in the inner loop would not
    // run.
    EXPECT_TRUE(hallada) << c.Numero << " " << c.Clase;
  }
}

}  // namespace
