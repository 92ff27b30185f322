// The whole program, offscreen, with the demonstration company open on the
// local engine: the four due-date screens open from their menu entries;
// on "Vencimientos no contables (pagos)" a document of three due dates is
// typed and saved with F1, and "Listado de Vencimientos de Pago" lists
// them to a PDF. Each screen is saved as a picture.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/banking/P39.h"
#include "ledger/banking/P48.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

void Escribir(QWidget* Campo, const QString& Texto) {
  if (auto* c = dynamic_cast<TControlDatos*>(Campo))
    c->Foco();
  else
    Campo->setFocus();
  if (!Texto.isEmpty()) Teclado::Teclear(Texto);
  Teclado::Salir();
}

// The entry of screen Numero chosen from the ribbon, when it is enabled.
bool Abrir(TF00& principal, int Numero) {
  for (const TPestanaRibbon& p : principal.Cinta()->Modelo.Pestanas)
    for (const TGrupoRibbon& g : p.Grupos)
      for (const TBotonRibbon& b : g.Botones)
        if (b.Numero == Numero && !b.Desabilitado) {
          principal.Cinta()->ClickenOpcion(Numero);
          QCoreApplication::processEvents();
          return principal.Pantalla(Numero) != nullptr;
        }
  return false;
}

TEST(ProgramaVencimientosTest, LosCuatroSeAbrenSeGrabaYSeListaEnPdf) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abiertas[4] = {false, false, false, false};
  int vencimientos = 0, tipo20 = 0;
  qint64 centimos = 0;
  QString textos, pdf;
  bool pdfEscrito = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const QString prov = QStringLiteral("400000007");
    const QString banco = QStringLiteral("572000007");
    if (!LocalizarRegistro(20, QStringLiteral("2024")))
      InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                                {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    InsertarRegistroConCampos(415, {prov}, {"NOM", "GRU", "SUB", "CTA", "TIP"},
                              {QStringLiteral("Alquileres Ruiz"), 4, 40, 400, 2});
    InsertarRegistroConCampos(415, {banco}, {"NOM", "GRU", "SUB", "CTA", "TIP"},
                              {QStringLiteral("Banco pagos"), 5, 57, 572, 4});
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    // The company keeps due dates: the menu's due-date entries come back.
    ParametrosActual().Vencimientos = true;
    if (TAplicacion* a = ObtenerAplicacion()) a->ConstruirMenuAcceso(a->OtroMenu, QString());
    principal.DesactivarOpciones();

    abiertas[2] = Abrir(principal, 48);
    if (QWidget* w = principal.Pantalla(48)) {
      CapturarArtefacto(w, QStringLiteral("Pantalla48.png"));
      w->close();
      QCoreApplication::processEvents();
    }
    abiertas[3] = Abrir(principal, 49);
    if (auto* f = qobject_cast<TF49*>(principal.Pantalla(49))) {
      Escribir(f->Fecha, QStringLiteral("01/03/2024"));
      Escribir(f->Concepto, QStringLiteral("Alquiler local"));
      Escribir(f->Total, QStringLiteral("100,00"));
      Escribir(f->CobroPago, banco);
      Escribir(f->ClienteProveedor, prov);
      for (const char* d : {"30", "60", "90"}) Escribir(f->Dias, QString::fromLatin1(d));
      CapturarArtefacto(f, QStringLiteral("Pantalla49.png"));
      Mensajes().Limpiar();
      f->Fecha->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      QCoreApplication::processEvents();
      textos = Mensajes().Textos().join('\n');
      for (int num = 1; num <= 3; ++num)
        if (LocalizarRegistro4Claves(27, QStringLiteral("2024"), QStringLiteral("22222"), 1, num)) {
          ++vencimientos;
          QVariant v;
          LeerCampo(27, QStringLiteral("TIP"), v);
          if (v.toInt() == 20) ++tipo20;
          LeerCampo(27, QStringLiteral("IMP"), v);
          centimos += std::llround(v.toDouble() * 100);
        }
      f->close();
      QCoreApplication::processEvents();
    }
    abiertas[1] = Abrir(principal, 40);
    if (QWidget* w = principal.Pantalla(40)) {
      CapturarArtefacto(w, QStringLiteral("Pantalla40.png"));
      w->close();
      QCoreApplication::processEvents();
    }
    abiertas[0] = Abrir(principal, 39);
    if (auto* f = qobject_cast<TF39*>(principal.Pantalla(39))) {
      Escribir(f->FecIniVencimiento, QStringLiteral("01/01/2024"));
      Escribir(f->FecFinVencimiento, QStringLiteral("31/12/2024"));
      Escribir(f->ClienteProveedor, prov);
      CapturarArtefacto(f, QStringLiteral("Pantalla39.png"));
      // A PDF reader is set up: the listing writes its PDF file.
      if (TAplicacion* a = ObtenerAplicacion()) a->PDFReader = true;
      pdf = FicheroPdfListado(f->Informe1->Titulo, EsVersion2015());
      QFile::remove(pdf);
      Mensajes().Limpiar();
      f->Situacion->Foco();
      Teclado::Pulsar(Qt::Key_F3);
      QCoreApplication::processEvents();
      pdfEscrito = QFile::exists(pdf) && QFile(pdf).size() > 0;
      if (!pdfEscrito) textos += Mensajes().Textos().join('\n');
      f->close();
      QCoreApplication::processEvents();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(abiertas[i]) << i;
  EXPECT_EQ(vencimientos, 3) << textos.toStdString();
  EXPECT_EQ(tipo20, 3);
  EXPECT_EQ(centimos, 10000);
  EXPECT_TRUE(pdfEscrito) << pdf.toStdString() << "\n" << textos.toStdString();
}

}  // namespace
