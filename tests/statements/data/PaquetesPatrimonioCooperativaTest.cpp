// The cooperatives' abbreviated and PYME statements of changes in equity
// as their packs ship them: the template's one page "Pagina1" with the
// picture, the nine years, the company and exactly one memo "Eti" + box for
// every box of the grid, drawn to a PNG (artefactos/cuentas), and the
// download found installed.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <memory>
#include <ostream>

#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "statements/data/PatrimonioCooperativa.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {

// One table is enough here, since the member itself supplies the folder, the report name, the rows
// and columns of the grid and the download.
struct CasoPaquetePatrimonio {
  const char* Nombre;
  const TMiembroPatrimonio& (*Miembro)();
};

void PrintTo(const CasoPaquetePatrimonio& c, std::ostream* o) { *o << c.Nombre; }

// The copy in SetUp is made anew for each test and case, so no run sees files changed by another.
class PaquetePatrimonioCooperativa2015 : public ::testing::TestWithParam<CasoPaquetePatrimonio> {
 protected:
  void SetUp() override { raiz.CopiarInstalacion(); }
  TRaizTemporal raiz;
};

TEST_P(PaquetePatrimonioCooperativa2015, LaPlantillaTieneCadaCasilla) {
  const TMiembroPatrimonio& m = GetParam().Miembro();
  QString carpeta = m.Carpeta;
  // Separators are unified before the leading ones are stripped, because the loop looks only for
  // "/". What remains is relative to raiz and must end in a separator, as the report name follows
  // directly.
  carpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (carpeta.startsWith(QLatin1Char('/'))) carpeta.remove(0, 1);
  const std::unique_ptr<TProyectoInforme> def =
      LeerDefinicionInforme(raiz.Ruta(carpeta + m.Informe + QStringLiteral(".JSON")));
  ASSERT_NE(def, nullptr);
  TInformeDefinido& informe = def->Informes.first();
  // Stops the test here if there is no page, before index 0 is used.
  ASSERT_EQ(informe.Paginas.size(), 1);
  TPaginaInforme& pagina = informe.Paginas[0];
  EXPECT_EQ(pagina.Nombre, QStringLiteral("Pagina1"));
  EXPECT_TRUE(pagina.Elemento(QStringLiteral("Fondo"), TTipoElemento::ImagenJPEG));
  for (int i = 1; i <= 9; ++i) EXPECT_TRUE(pagina.Elemento(QStringLiteral("EtiAno%1").arg(i), TTipoElemento::Texto)) << i;
  for (const char* n : {"EtiNif", "EtiNombre1", "EtiNombre2"}) EXPECT_TRUE(pagina.Elemento(n, TTipoElemento::Texto)) << n;
  QStringList memos, esperados;
  // Items of any type count, so a shape whose name begins with "EtiCas" would also appear in the
  // list and fail the comparison.
  for (const TElementoInforme& e : pagina.Elementos)
    if (e.Nombre.startsWith(QLatin1String("EtiCas"))) memos << e.Nombre;
  // The expected names are the full product of rows and columns: 4 rows by 3 columns would give 12
  // memos, with no cell exempt.
  for (const TFilaPatrimonio& f : m.Filas)
    for (int c : m.Columnas) esperados << QStringLiteral("Eti") + NombreCasillaPatrimonio(m, f.Fila, c);
  // The two lists are built in different orders, so both are sorted; repeated names survive the
  // sort and make the lists differ.
  memos.sort();
  esperados.sort();
  EXPECT_EQ(memos, esperados);
  const QString artefactos = QDir::current().absoluteFilePath(QStringLiteral("artefactos/cuentas"));
  QDir().mkpath(artefactos);
  EXPECT_TRUE(ImagenPaginaInforme(MaquetarInforme(informe).first(), 100)
                  .save(QStringLiteral("%1/%2_1.png").arg(artefactos, m.Informe)));
}

// The address list is emptied after the application exists and before the check, which must then
// succeed on the copied installation without leaving a message. The pointer keeps the application
// alive until the test ends.
TEST_P(PaquetePatrimonioCooperativa2015, LaDescargaLaHallaInstalada) {
  const std::unique_ptr<TAplicacion> a = AplicacionDuvuroEnRaiz(raiz);
  a->IPDescargas.clear();
  Mensajes().Limpiar();
  EXPECT_TRUE(ComprobarDescarga(GetParam().Miembro().Descarga));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// Each Nombre becomes part of the test name through the lambda, so a new case needs a unique one
// without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cooperativas2015, PaquetePatrimonioCooperativa2015,
                         ::testing::Values(CasoPaquetePatrimonio{"Abreviado", &MiembroPatrimonioAbreviadoCooperativa},
                                           CasoPaquetePatrimonio{"Pyme", &MiembroPatrimonioPymeCooperativa}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

}  // namespace
