// The transfer window drawn while a download from a local server runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <memory>

#include "app/Aplicacion.h"
#include "app/FuncionesFTP.h"
#include "controls/PiezasMensaje.h"
#include "controls/VentanaFTP.h"
#include "platform/win/Rutas.h"
#include "support/AplicacionPrueba.h"
#include "support/RaizTemporal.h"
#include "support/ServidorHTTPPrueba.h"

namespace {

// What the window showed at one update.
struct TVisto {
  QString Titulo;
  QString Linea;
  bool Visible = false;
  bool Modal = false;
  bool SegundaBarra = false;
  bool Boton = false;
  int Alto = 0;
};

// The real window, looked at after each of its updates.
class TVentanaObservada final : public IVentanaFTP {
 public:
  // The list and the action are kept by reference: the snapshots outlive the window, and an action
  // assigned after the factory was installed still takes effect.
  TVentanaObservada(TFormularioFTP& C, QList<TVisto>& V, std::function<void(TVentanaFTP&)>& A)
      : ventana(C), vistos(V), accion(A) {}
  void Mostrar() override { ventana.Mostrar(); }
  void Actualizar() override {
    ventana.Actualizar();
    // isHidden() tells a bar's or button's own state; isVisible() would also be false whenever the
    // window itself is not shown.
    vistos.append(TVisto{ventana.windowTitle(), ventana.EtiquetaProceso->text(), ventana.isVisible(),
                         ventana.windowModality() == Qt::ApplicationModal, !ventana.BarraProgreso2->isHidden(),
                         !ventana.Boton->isHidden(), ventana.height()});
    // Runs after the snapshot, so what the action changes shows up from the next update on.
    // Calling an empty std::function would throw, hence the check.
    if (accion) accion(ventana);
  }

 private:
  TVentanaFTP ventana;
  QList<TVisto>& vistos;
  std::function<void(TVentanaFTP&)>& accion;
};

class VentanaFTP : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionEnRaiz(raiz);
    a->RutaTemporales = raiz.Ruta("TEMP");
    QDir().mkpath(a->RutaTemporales);
    a->IPDescargas = servidor.Direccion();
    for (const char* n : {"1.pdf", "2.pdf", "3.pdf"})
      servidor.Servir(QByteArray("//Manuales//") + n, QByteArray(2048, 'm'));
    // The factory captures the fixture, so TearDown has to remove it before vistos and accion are
    // destroyed.
    EstablecerVentanaFTP([this](TFormularioFTP& c) -> std::unique_ptr<IVentanaFTP> {
      return std::make_unique<TVentanaObservada>(c, vistos, accion);
    });
  }
  void TearDown() override { EstablecerVentanaFTP(nullptr); }
  static bool HayVentanaAbierta() {
    // topLevelWidgets() includes hidden windows, so a transfer window that was hidden but not
    // destroyed still counts as open.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TVentanaFTP*>(w)) return true;
    return false;
  }

  // Members are destroyed in reverse order, so the application goes before the server and the
  // temporary root.
  TRaizTemporal raiz;
  TServidorFicherosPrueba servidor;
  std::unique_ptr<TAplicacion> a;
  QList<TVisto> vistos;
  std::function<void(TVentanaFTP&)> accion;
};

TEST_F(VentanaFTP, TresFicherosMuestranElNumeroConLasDosBarrasYLaVentanaModal) {
  IniciarTransferencia(1, "/Manuales", false, false, true);
  for (const char* n : {"1.pdf", "2.pdf", "3.pdf"}) AnadirFicheroTransferencia(n, "");
  EXPECT_EQ(EjecutarTransferencia(), 0);

  bool segundo = false;
  for (const TVisto& v : vistos) {
    EXPECT_EQ(v.Titulo, "Descargando ...");
    EXPECT_TRUE(v.Visible);
    EXPECT_TRUE(v.Modal);
    EXPECT_TRUE(v.SegundaBarra);
    EXPECT_TRUE(v.Boton);
    EXPECT_EQ(v.Alto, 179);
    // Also guards against an empty list: with no updates the loop checks nothing, but segundo
    // stays false and the test fails.
    segundo = segundo || v.Linea == "Fichero 2 de 3";
  }
  EXPECT_TRUE(segundo);
  EXPECT_FALSE(HayVentanaAbierta());
}

TEST_F(VentanaFTP, UnFicheroOcultaLaSegundaBarra) {
  // With the last argument false the button stays hidden; together with the missing second bar the
  // height drops from 179 to 150.
  IniciarTransferencia(1, "/Manuales", false, false, false);
  AnadirFicheroTransferencia("1.pdf", "");
  EXPECT_EQ(EjecutarTransferencia(), 0);
  ASSERT_FALSE(vistos.isEmpty());
  for (const TVisto& v : vistos) {
    EXPECT_FALSE(v.SegundaBarra);
    EXPECT_FALSE(v.Boton);
    EXPECT_EQ(v.Alto, 150);
    EXPECT_FALSE(v.Linea.startsWith("Fichero"));
  }
}

TEST_F(VentanaFTP, SinVentanaNoSeMuestra) {
  // Here the fourth argument is true: updates still arrive and are recorded, but the window stays
  // invisible.
  IniciarTransferencia(1, "/Manuales", false, true, false);
  AnadirFicheroTransferencia("1.pdf", "");
  AnadirFicheroTransferencia("2.pdf", "");
  EXPECT_EQ(EjecutarTransferencia(), 0);
  ASSERT_FALSE(vistos.isEmpty());
  for (const TVisto& v : vistos) EXPECT_FALSE(v.Visible);
}

TEST_F(VentanaFTP, PulsarLaImagenDeCancelarCancela) {
  accion = [](TVentanaFTP& v) {
    // Clicks while the first of two files is announced, so the cancel arrives with work still
    // pending.
    if (v.EtiquetaProceso->text() == "Fichero 1 de 2") QTest::mouseClick(v.Boton, Qt::LeftButton);
  };
  IniciarTransferencia(1, "/Manuales", false, false, true);
  AnadirFicheroTransferencia("1.pdf", "");
  AnadirFicheroTransferencia("2.pdf", "");
  // A cancelled transfer returns 3, where the completed ones return 0.
  EXPECT_EQ(EjecutarTransferencia(), 3);
}

TEST(VentanaFTPSubida, LlevaSuTituloYNoSeCierraDesdeFuera) {
  // The form is filled by hand, with no transfer behind it; TipoProceso 1 selects the upload title
  // and picture.
  TFormularioFTP c;
  c.TipoProceso = 1;
  c.BotonCancelar = true;
  TVentanaFTP v(c);
  v.Mostrar();
  EXPECT_EQ(v.windowTitle(), "Subiendo ...");
  EXPECT_TRUE(v.ImagenDescargando->isHidden());
  EXPECT_EQ(v.ImagenSubiendo->height(), 62);
  // close() returns false when the window ignores the close event, and the window then has to
  // remain visible.
  EXPECT_FALSE(v.close());
  EXPECT_TRUE(v.isVisible());
  // The window reads the form again in Actualizar, so a change made after construction alters the
  // layout: height 198, with the button at 118.
  c.NoProcesoTotal = true;
  v.Actualizar();
  EXPECT_EQ(v.height(), 198);
  EXPECT_EQ(v.Boton->y(), 118);
}

}  // namespace
