#pragma once
// A fixture for the print routines over the shipped form definitions: a
// temporary installation, the driver's operations recorded as the routines
// ask them, and the viewer, printer and mail dialog answered by the test.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <memory>

#include "app/Aplicacion.h"
#include "app/EnvioCorreo.h"
#include "app/InformesRave.h"
#include "app/SalidasInformes.h"
#include "app/VisorPDF.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "tax/data/SalidaBorradores.h"

class SalidaFormularios : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    a = AplicacionDuvuroEnRaiz(raiz);
    a->DiscoLocal = a->DiscoPrograma;
    a->RutaTemporalesC = raiz.Ruta("TEMP") + "/";
    a->Moneda = MoEuros;
    a->PDFReader = false;
    a->EnvioOutlook = true;
    EstablecerObservadorBorradores([this](const TOperacionBorrador& o) { operaciones << o; });
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
    EstablecerImpresoraInformes([this](const QList<TPaginaMaquetada>& p, const TOpcionesImpresion&) {
      impresas << static_cast<int>(p.size());
      return true;
    });
    EstablecerDialogoCorreo([this](TDatosDialogoCorreo& d) {
      correos << d;
      return false;
    });
    Mensajes().Limpiar();
  }
  void TearDown() override {
    EstablecerObservadorBorradores({});
    EstablecerVisorPDF({});
    EstablecerImpresoraInformes({});
    EstablecerDialogoCorreo({});
    ReiniciarInformesRave();
  }
  QList<int> Codigos() const {
    QList<int> c;
    for (const TOperacionBorrador& o : operaciones) c << o.Operacion;
    return c;
  }
  // The output operations only (neither selecting nor filling).
  QList<TOperacionBorrador> Salidas() const {
    QList<TOperacionBorrador> s;
    for (const TOperacionBorrador& o : operaciones)
      if (!QList<int>{0, 1, 2, 7}.contains(o.Operacion)) s << o;
    return s;
  }
  // The text written last to an item, or "<ninguno>" when none was.
  QString Escrito(const QString& Item) const {
    QString t = QStringLiteral("<ninguno>");
    for (const TOperacionBorrador& o : operaciones)
      if (o.Operacion == 1 && o.Nombre == Item) t = o.Valor;
    return t;
  }
  // The text an item of the loaded project holds now.
  QString EnPagina(const QString& Informe, const QString& Pagina, const QString& Item) {
    TProyectoInforme* p = ProyectoRaveActual();
    if (!p || !p->Informe(Informe) || !p->Informe(Informe)->Pagina(Pagina)) return QStringLiteral("<sin página>");
    TElementoInforme* e = p->Informe(Informe)->Pagina(Pagina)->Elemento(Item, TTipoElemento::Texto);
    return e ? e->Texto : QStringLiteral("<ninguno>");
  }
  // Each page of the loaded report as a PNG under artefactos/<Carpeta>.
  void Dibujar(const QString& Informe, const QString& Carpeta, const QString& Nombre) {
    TProyectoInforme* p = ProyectoRaveActual();
    ASSERT_NE(p, nullptr);
    TInformeDefinido* informe = p->Informe(Informe);
    ASSERT_NE(informe, nullptr);
    const QString carpeta = QDir::current().absoluteFilePath("artefactos/" + Carpeta);
    QDir().mkpath(carpeta);
    const QList<TPaginaMaquetada> paginas = MaquetarInforme(*informe);
    ASSERT_FALSE(paginas.isEmpty());
    for (int i = 0; i < paginas.size(); ++i) {
      const QImage imagen = ImagenPaginaInforme(paginas.at(i), 100);
      ASSERT_FALSE(imagen.isNull());
      EXPECT_TRUE(imagen.save(QString("%1/%2_%3.png").arg(carpeta, Nombre).arg(i + 1)));
    }
  }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  QList<TOperacionBorrador> operaciones;
  QList<TDatosVisorPDF> visor;
  QList<int> impresas;
  QList<TDatosDialogoCorreo> correos;
};
