// The item kinds of the templates in the report layer: check boxes drawn
// crossed when checked, rich text drawn from HTML, any item hidden on its
// own, and the summary band hiding what it holds.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "TintaPrueba.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "support/RaizTemporal.h"

namespace {

const char* const kDefinicion = R"({"informes": [{"nombre": "Modelo", "paginas": [
 {"nombre": "Pagina1", "elementos": [
  {"nombre": "Si", "tipo": "casilla", "x": 10, "y": 10, "ancho": 5, "alto": 5, "marcado": true},
  {"nombre": "No", "tipo": "casilla", "x": 20, "y": 10, "ancho": 5, "alto": 5},
  {"nombre": "Rico", "tipo": "rico", "x": 10, "y": 30, "ancho": 100, "alto": 20, "puntos": 14,
   "texto": "<p><b>Negrita</b> y normal</p>", "etiqueta": "Grupo"},
  {"nombre": "Oculto", "tipo": "memo", "x": 10, "y": 60, "ancho": 60, "alto": 6, "texto": "NO", "visible": false},
  {"nombre": "Pie", "tipo": "resumen", "visible": false},
  {"nombre": "EnPie", "tipo": "memo", "padre": "Pie", "x": 10, "y": 70, "ancho": 60, "alto": 6, "texto": "PIE"}]}]}]})";

class ElementosPlantilla : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile f(raiz.Ruta("PLANTILLA.JSON"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kDefinicion);
    f.close();
    proyecto = LeerDefinicionInforme(raiz.Ruta("PLANTILLA.JSON"));
    ASSERT_TRUE(proyecto);
  }
  QList<TTrazo> Trazos(const QString& Nombre) const {
    QList<TTrazo> r;
    const QList<TPaginaMaquetada> paginas = MaquetarInforme(*proyecto->Informe("Modelo"));
    for (const TTrazo& t : paginas.first().Trazos)
      if (t.Nombre == Nombre) r << t;
    return r;
  }
  TRaizTemporal raiz;
  std::unique_ptr<TProyectoInforme> proyecto;
};

TEST_F(ElementosPlantilla, LaDefinicionLeeLosTiposNuevos) {
  TPaginaInforme* p = proyecto->Informe("Modelo")->Pagina("Pagina1");
  EXPECT_TRUE(p->Elemento("Si", TTipoElemento::Casilla)->Marcado);
  EXPECT_FALSE(p->Elemento("No", TTipoElemento::Casilla)->Marcado);
  EXPECT_EQ(p->Elemento("Rico", TTipoElemento::TextoRico)->Etiqueta, "Grupo");
  EXPECT_NE(p->Elemento("Pie", TTipoElemento::Resumen), nullptr);
}

TEST_F(ElementosPlantilla, LaCasillaMarcadaLlevaSuCruz) {
  const QList<TTrazo> si = Trazos("Si"), no = Trazos("No");
  ASSERT_EQ(si.size(), 3);
  EXPECT_EQ(si[0].Clase, TTrazo::Rectangulo);
  EXPECT_EQ(si[1].Clase, TTrazo::Linea);
  EXPECT_EQ(si[1].Caja, QRectF(10, 10, 5, 5));
  EXPECT_EQ(si[2].Caja.topLeft(), QPointF(10, 15));
  EXPECT_EQ(si[2].Caja.bottomRight(), QPointF(15, 10));
  ASSERT_EQ(no.size(), 1);
  EXPECT_EQ(no[0].Clase, TTrazo::Rectangulo);
}

TEST_F(ElementosPlantilla, OcultosYContenidosDelResumenNoSeDibujan) {
  const QStringList textos = MaquetarInforme(*proyecto->Informe("Modelo")).first().Textos();
  EXPECT_EQ(textos, QStringList{"<p><b>Negrita</b> y normal</p>"});
  proyecto->Informe("Modelo")->Pagina("Pagina1")->Elemento("Pie", TTipoElemento::Resumen)->Visible = true;
  EXPECT_TRUE(MaquetarInforme(*proyecto->Informe("Modelo")).first().Textos().contains("PIE"));
}

TEST_F(ElementosPlantilla, ElTextoEnriquecidoSeDibujaEnSuCaja) {
  const QList<TTrazo> rico = Trazos("Rico");
  ASSERT_EQ(rico.size(), 1);
  EXPECT_TRUE(rico[0].Html);
  const QImage imagen = ImagenPaginaInforme(MaquetarInforme(*proyecto->Informe("Modelo")).first(), 100);
  auto tinta = [&](const QRectF& mm) { return TintaEnImagen(imagen, mm); };
  // 14 points of text at the top of its box; the markup is not drawn as
  // text, so nothing reaches the far right of the box.
  EXPECT_GT(tinta(QRectF(10, 30, 50, 7)), 100);
  EXPECT_EQ(tinta(QRectF(80, 30, 30, 20)), 0);
  EXPECT_EQ(tinta(QRectF(10, 58, 60, 20)), 0);
}

}  // namespace
