// The official annual-accounts forms shipped under install/ZIDUDU/CUENTAS:
// every text item a statement's printing sets (derived from its member
// table) is on its page as a text item, so the strict label operation
// never shows "Error en la etiqueta '…'"; the hidden breakdown boxes are
// on no page; each page has the picture item "Fondo" and draws without a
// page picture; the download code answers from the installation. Each page
// is rendered to a PNG for a person to look at (artefactos/cuentas under
// the test's folder).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <memory>
#include <ostream>

#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "app/InformesRave.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "statements/data/BalanceAbreviado.h"
#include "statements/data/BalanceAbreviado2014.h"
#include "statements/data/BalanceNormal.h"
#include "statements/data/BalanceOficial1990.h"
#include "statements/data/BalancePyme.h"
#include "statements/data/BalancePyme2014.h"
#include "statements/data/BalanceSituacionNormal.h"
#include "statements/data/FlujosEfectivoNormal.h"
#include "statements/data/PerdidasGananciasAbreviado.h"
#include "statements/data/PerdidasGananciasAbreviado2014.h"
#include "statements/data/PerdidasGananciasNormal.h"
#include "statements/data/PerdidasGananciasPyme.h"
#include "statements/data/PerdidasGananciasPyme2014.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {

struct CasoFormulario {
  const char* Nombre;
  const TMiembroEstado& (*Miembro)();
};

void PrintTo(const CasoFormulario& c, std::ostream* o) { *o << c.Nombre; }

class FormularioCuentas : public ::testing::TestWithParam<CasoFormulario> {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    a = AplicacionDuvuroEnRaiz(raiz);
    a->IPDescargas.clear();
    Mensajes().Limpiar();
  }
  void TearDown() override { ReiniciarInformesRave(); }
  // The member's report in the shipped definition the driver finds.
  TInformeDefinido* Informe() {
    const TMiembroEstado& m = GetParam().Miembro();
    proyecto = LeerDefinicionInforme(FicheroDefinicionRave(m.Descarga, m.Informe));
    return proyecto ? proyecto->Informe(m.Informe, m.Fondo) : nullptr;
  }
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  std::unique_ptr<TProyectoInforme> proyecto;
};

TEST_P(FormularioCuentas, CadaEtiquetaQueSeImprimeEstaEnSuPagina) {
  const TMiembroEstado& m = GetParam().Miembro();
  TInformeDefinido* informe = Informe();
  ASSERT_NE(informe, nullptr) << FicheroDefinicionRave(m.Descarga, m.Informe).toStdString();
  ASSERT_EQ(informe->Orden.size(), m.Paginas);
  for (int n = 1; n <= m.Paginas; ++n) {
    TPaginaInforme* pagina = informe->Pagina(QStringLiteral("Pagina%1").arg(n));
    ASSERT_NE(pagina, nullptr) << n;
    const QStringList etiquetas = EtiquetasPagina(m, n);
    for (const QString& e : etiquetas)
      EXPECT_NE(pagina->Elemento(e, TTipoElemento::Texto), nullptr) << "Pagina" << n << ": " << e.toStdString();
    EXPECT_NE(pagina->Elemento(QStringLiteral("Fondo"), TTipoElemento::ImagenJPEG), nullptr) << n;
    // A line's items are on its own page only, and a hidden box on none.
    for (const TLineaMiembro& l : m.Lineas) {
      if (!l.Oculta && l.Pagina == n) continue;
      for (const char* c : {"AC", "AN", "NO"})
        EXPECT_EQ(pagina->Elemento(QStringLiteral("Eti") + l.Nombre + QLatin1String(c), TTipoElemento::Texto), nullptr)
            << "Pagina" << n << ": " << l.Nombre.toStdString() << c;
    }
  }
}

TEST_P(FormularioCuentas, CadaPaginaSeDibujaSinFondo) {
  TInformeDefinido* informe = Informe();
  ASSERT_NE(informe, nullptr);
  const QList<TPaginaMaquetada> paginas = MaquetarInforme(*informe);
  ASSERT_EQ(paginas.size(), GetParam().Miembro().Paginas);
  const QString carpeta = QDir::current().absoluteFilePath(QStringLiteral("artefactos/cuentas"));
  QDir().mkpath(carpeta);
  for (int i = 0; i < paginas.size(); ++i) {
    const QImage imagen = ImagenPaginaInforme(paginas.at(i), 100);
    ASSERT_FALSE(imagen.isNull());
    // Something is drawn: the page is not blank.
    bool tinta = false;
    for (int y = 0; y < imagen.height() && !tinta; y += 4)
      for (int x = 0; x < imagen.width() && !tinta; x += 4) tinta = qGray(imagen.pixel(x, y)) < 128;
    EXPECT_TRUE(tinta) << i + 1;
    EXPECT_TRUE(imagen.save(QStringLiteral("%1/%2_%3.png").arg(carpeta, QLatin1String(GetParam().Nombre)).arg(i + 1)));
  }
}

TEST_P(FormularioCuentas, LaDescargaLaHallaInstalada) {
  EXPECT_TRUE(ComprobarDescarga(GetParam().Miembro().Descarga));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cuentas2010, FormularioCuentas,
                         ::testing::Values(CasoFormulario{"BalancePyme", &MiembroBalancePyme},
                                           CasoFormulario{"PerdidasGananciasPyme", &MiembroPerdidasGananciasPyme},
                                           CasoFormulario{"BalanceAbreviado", &MiembroBalanceAbreviado},
                                           CasoFormulario{"PerdidasGananciasAbreviado",
                                                          &MiembroPerdidasGananciasAbreviado},
                                           CasoFormulario{"BalanceNormal", &MiembroBalanceNormal},
                                           CasoFormulario{"PerdidasGananciasNormal", &MiembroPerdidasGananciasNormal},
                                           CasoFormulario{"FlujosEfectivoNormal", &MiembroFlujosEfectivoNormal},
                                           CasoFormulario{"BalanceSituacionNormal", &MiembroBalanceSituacionNormal}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

INSTANTIATE_TEST_SUITE_P(Cuentas2014, FormularioCuentas,
                         ::testing::Values(CasoFormulario{"BalancePyme2014", &MiembroBalancePyme2014},
                                           CasoFormulario{"PerdidasGananciasPyme2014", &MiembroPerdidasGananciasPyme2014},
                                           CasoFormulario{"BalanceAbreviado2014", &MiembroBalanceAbreviado2014},
                                           CasoFormulario{"PerdidasGananciasAbreviado2014",
                                                          &MiembroPerdidasGananciasAbreviado2014}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

// The two page forms of the 1990-chart balance sheet: every amount label of
// the line mapping on the page that prints its line (and on no other), the
// heading items on both pages, the totals on page 2, and a PNG per page.
TEST(FormularioBalance1990, EtiquetasDeLasDosPaginasYSuDibujo) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  std::unique_ptr<TProyectoInforme> proyecto =
      LeerDefinicionInforme(raiz.Ruta(QStringLiteral("DUVURO/INFORMES/BALANCE1990.JSON")));
  ASSERT_NE(proyecto, nullptr);
  TInformeDefinido* informe = proyecto->Informe(QStringLiteral("Balance"));
  ASSERT_NE(informe, nullptr);
  ASSERT_EQ(informe->Paginas.size(), 2);
  int mapeadas = 0;
  for (int n = 1; n <= 400; ++n) {
    const QString base = EtiquetaLinea1990(n);
    if (base.isEmpty()) continue;
    ++mapeadas;
    for (int pagina = 1; pagina <= 2; ++pagina)
      for (const char* c : {"Actual", "Anterior"}) {
        const TElementoInforme* e = informe->Pagina(QStringLiteral("Pagina%1").arg(pagina))
                                        ->Elemento(base + QLatin1String(c), TTipoElemento::Texto);
        if (pagina == PaginaLinea1990(n))
          EXPECT_NE(e, nullptr) << n << " " << base.toStdString() << c;
        else
          EXPECT_EQ(e, nullptr) << n << " " << base.toStdString() << c;
      }
  }
  EXPECT_EQ(mapeadas, 30 + 27 + 26 + 30);
  for (int pagina = 1; pagina <= 2; ++pagina) {
    TPaginaInforme* p = informe->Pagina(QStringLiteral("Pagina%1").arg(pagina));
    for (const char* e : {"Titulo", "Fecha", "NombreEmpresa", "CIFEmpresa", "CampoEjercicioDebeActual",
                          "CampoEjercicioDebeAnterior", "CampoEjercicioHaberActual", "CampoEjercicioHaberAnterior"})
      EXPECT_NE(p->Elemento(QString::fromLatin1(e), TTipoElemento::Texto), nullptr) << pagina << " " << e;
    for (const char* e : {"CampoDebeActual", "CampoDebeAnterior", "CampoHaberActual", "CampoHaberAnterior"})
      EXPECT_EQ(p->Elemento(QString::fromLatin1(e), TTipoElemento::Texto) != nullptr, pagina == 2) << e;
  }
  const QList<TPaginaMaquetada> paginas = MaquetarInforme(*informe);
  ASSERT_EQ(paginas.size(), 2);
  const QString carpeta = QDir::current().absoluteFilePath(QStringLiteral("artefactos/cuentas"));
  QDir().mkpath(carpeta);
  for (int i = 0; i < paginas.size(); ++i) {
    const QImage imagen = ImagenPaginaInforme(paginas.at(i), 100);
    ASSERT_FALSE(imagen.isNull());
    EXPECT_TRUE(imagen.save(QStringLiteral("%1/Balance1990_%2.png").arg(carpeta).arg(i + 1)));
  }
}

}  // namespace
