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
#include "statements/data/BalanceNormal.h"
#include "statements/data/BalancePyme.h"
#include "statements/data/PerdidasGananciasPyme.h"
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
                                           CasoFormulario{"BalanceNormal", &MiembroBalanceNormal}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

}  // namespace
