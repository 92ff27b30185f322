// A data band over a dataset's rows: its items drawn once per row, one
// band's height apart, a text from its field and a picture from the file
// its field names; the rows that do not fit go on a page of their own;
// the band's items are not drawn without rows, nor when it is hidden.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"

namespace {

const char* const kDefinicion = R"({"informes": [{"nombre": "Graficas", "paginas": [{"nombre": "Pagina1", "alto": 100,
 "elementos": [
  {"nombre": "EtiTitulo", "tipo": "texto", "x": 10, "y": 5, "ancho": 100, "alto": 5, "texto": "Cabecera"},
  {"nombre": "DataBand1", "tipo": "banda", "datos": "ConexionGenerarPDF", "x": 10, "y": 20, "ancho": 100, "alto": 30},
  {"nombre": "Imagen", "tipo": "bmp", "campo": "ruta", "x": 10, "y": 20, "ancho": 50, "alto": 20, "padre": "DataBand1"},
  {"nombre": "Importe", "tipo": "texto", "campo": "IMP11", "x": 10, "y": 42, "ancho": 50, "alto": 5, "padre": "DataBand1"}
]}]}]})";

class InformeBandaDatos : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile f(dir.filePath("GRAF.JSON"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kDefinicion);
    f.close();
    proyecto = LeerDefinicionInforme(dir.filePath("GRAF.JSON"));
    ASSERT_TRUE(proyecto);
    informe = proyecto->Informe("Graficas");
    banda = informe->Pagina("Pagina1")->Elemento("DataBand1", TTipoElemento::Banda);
    ASSERT_TRUE(banda);
    QImage imagen(10, 10, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    ASSERT_TRUE(imagen.save(dir.filePath("uno.png")));
  }
  static int Imagenes(const TPaginaMaquetada& p) {
    int n = 0;
    for (const TTrazo& t : p.Trazos) n += t.Clase == TTrazo::Imagen;
    return n;
  }
  QTemporaryDir dir;
  std::unique_ptr<TProyectoInforme> proyecto;
  TInformeDefinido* informe = nullptr;
  TElementoInforme* banda = nullptr;
};

TEST_F(InformeBandaDatos, UnaVezPorFilaYPaginasSiguientes) {
  EXPECT_EQ(banda->Datos, QStringLiteral("ConexionGenerarPDF"));
  for (int n = 1; n <= 4; ++n)
    banda->Registros << QVariantMap{{"RUTA", n == 1 ? dir.filePath("uno.png") : QString()},
                                    {"IMP11", QStringLiteral("%1,00").arg(n)}};
  const QList<TPaginaMaquetada> paginas = MaquetarInforme(*informe);
  // Rows at 20 and 50 on the first page (80 would pass 90); then 10 and
  // 40 on a page of the band's rows only.
  ASSERT_EQ(paginas.size(), 2);
  EXPECT_EQ(paginas[0].Textos(), (QStringList{"Cabecera", "1,00", "2,00"}));
  EXPECT_DOUBLE_EQ(paginas[0].Trazo("2,00")->Caja.top(), 72.0);
  EXPECT_EQ(Imagenes(paginas[0]), 1);
  EXPECT_EQ(paginas[1].Textos(), (QStringList{"3,00", "4,00"}));
  EXPECT_DOUBLE_EQ(paginas[1].Trazo("3,00")->Caja.top(), 32.0);
}

TEST_F(InformeBandaDatos, SinFilasUOcultaNoSeDibuja) {
  QList<TPaginaMaquetada> paginas = MaquetarInforme(*informe);
  ASSERT_EQ(paginas.size(), 1);
  EXPECT_EQ(paginas[0].Textos(), QStringList{"Cabecera"});
  banda->Registros << QVariantMap{{"IMP11", "1,00"}};
  banda->Visible = false;
  paginas = MaquetarInforme(*informe);
  ASSERT_EQ(paginas.size(), 1);
  EXPECT_EQ(paginas[0].Textos(), QStringList{"Cabecera"});
}

}  // namespace
