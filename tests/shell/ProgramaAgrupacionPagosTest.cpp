// The whole program, offscreen, with the demonstration company open on the
// local engine: "Agrupación de Pagos" (screen 171), from its ribbon button, finds a
// supplier's payments with F5, one row is unpicked with a click and picked
// again with F8, and F1 groups the two that share due date, type and bank;
// "Desagrupado de Pagos" (screen 172) finds the group with F5, shows its
// receipts when its row is read, and F1, confirmed, releases it.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/entries/P171.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "ledger/entries/P172.h"
#include "ledger/entries/P172A.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "shell/RibbonVZK.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

class ProgramaAgrupacionPagosTest : public ::testing::TestWithParam<TMotorBD> {};

QString Marca(TClientDataSet* t, int Lin) {
  for (t->First(); !t->Eof(); t->Next())
    if (t->FieldByName(QStringLiteral("LIN"))->AsInteger() == Lin)
      return t->FieldByName(QStringLiteral("INCLU"))->AsString().trimmed();
  return QStringLiteral("?");
}

TEST_P(ProgramaAgrupacionPagosTest, SeAgrupanYSeLiberanDesdeElMenu) {
  TEntornoPrograma entorno(GetParam(), 1280, 1024);

  int filas = -1, filasTras = -1, agrupados = 0, libres = -1;
  QString marcaClic, marcaInvertida, importe, etiqueta, venTras;
  bool grupo = false, grupoTras = true;
  QStringList avisos, preguntas;
  int filasDesglose = -1, filas172 = -1;
  // The report of the groups made, as "NUMNUE:PER:SER:COD:NUM:IMP:IMPTOT" rows.
  QStringList informe;
  QString tituloInforme;
  EstablecerPreviewListado([&](const TDatosReport& d) {
    if (!d.InformeVZK) return;
    tituloInforme = d.InformeVZK->Titulo;
    if (TDataSet* ds = d.InformeVZK->DatosListado())
      for (ds->First(); !ds->Eof(); ds->Next()) {
        QStringList v;
        for (const char* c : {"NUMNUE", "PER", "SER", "COD", "NUM", "IMP", "IMPTOT"})
          v << ds->FieldByName(QString::fromLatin1(c))->AsString().trimmed();
        informe << v.join(':');
      }
  });
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const QString prov = QStringLiteral("400000001");
    const QString banco = QStringLiteral("572000001");
    InsertarRegistroConCampos(415, {prov}, {"NOM", "GRU", "SUB", "CTA", "TIP"},
                              {QStringLiteral("Suministros Vega"), 4, 40, 400, 2});
    for (int doc = 1; doc <= 3; ++doc)
      InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("RC"), QString::number(doc)}, {"FEC", "FAC"},
                                {20240600 + doc, QStringLiteral("C-%1").arg(doc)});
    const struct {
      int doc, ven;
      double imp;
    } pagos[] = {{1, 20240630, 100.10}, {2, 20240630, 200.22}, {3, 20240731, 50.0}};
    for (const auto& p : pagos)
      InsertarRegistroConCampos(27, {QStringLiteral("2024"), QStringLiteral("RC"), QString::number(p.doc), QStringLiteral("1")},
                                {"TIP", "CLIPRO", "VEN", "COBPAG", "TIPVEN", "IMP"},
                                {2, prov, p.ven, banco, QStringLiteral("R"), p.imp});
    // Both screens from their ribbon buttons, enabled.
    auto abrir = [&principal](int Numero) {
      for (const TPestanaRibbon& p : principal.Cinta()->Modelo.Pestanas)
        for (const TGrupoRibbon& g : p.Grupos)
          for (const TBotonRibbon& b : g.Botones)
            if (b.Numero == Numero && !b.Desabilitado) {
              principal.Cinta()->ClickenOpcion(Numero);
              return;
            }
    };
    abrir(171);
    if (auto* f = qobject_cast<TF171*>(principal.Pantalla(171))) {
      f->Periodo->setText(QString());
      f->SerieDocumentos->setText(QString());
      f->SubcuentaProveedor->Foco();
      Teclado::Teclear(prov);
      Teclado::Salir();
      f->SubcuentaProveedor->Foco();
      Teclado::Pulsar(Qt::Key_F5);
      filas = f->FicheroTemporal->RecordCount();
      // A click on row 3 (the bar reads it) unpicks it; F8 turns every mark
      // over, twice; a second click picks row 3 again.
      auto clic = [f](int lin) {
        f->Linea->setValor(lin);
        f->Barra1->SalidaCampoClave(1, f->Barra1);
        f->SubcuentaProveedor->Foco();
      };
      clic(3);
      marcaClic = Marca(f->FicheroTemporal, 3);
      Teclado::Pulsar(Qt::Key_F8);
      marcaInvertida = Marca(f->FicheroTemporal, 3) + Marca(f->FicheroTemporal, 1);
      Teclado::Pulsar(Qt::Key_F8);
      clic(3);
      Mensajes().Limpiar();
      Teclado::Pulsar(Qt::Key_F1);
      for (const QString& t : Mensajes().Textos()) avisos << t;
      filasTras = f->FicheroTemporal->RecordCount();
      grupo = LocalizarRegistro4Claves(27, QStringLiteral("0"), QStringLiteral("44444"), 1, 1);
      if (grupo) importe = ColumnaPrograma(27, "IMP");
      for (int doc = 1; doc <= 2; ++doc)
        if (LocalizarRegistro4Claves(27, QStringLiteral("2024"), QStringLiteral("RC"), doc, 1) &&
            ColumnaPrograma(27, "AGR") == QStringLiteral("1"))
          ++agrupados;
      f->close();
      QCoreApplication::processEvents();
    }
    abrir(172);
    if (auto* g = qobject_cast<TF172*>(principal.Pantalla(172))) {
      g->SubcuentaProveedor->Foco();
      Teclado::Pulsar(Qt::Key_F5);
      filas172 = g->FicheroTemporal->RecordCount();
      AlMostrarseModal([&](QWidget* w) {
        if (auto* d = qobject_cast<TF172A*>(w)) {
          etiqueta = d->Etiqueta->text();
          filasDesglose = d->FicTemporal ? d->FicTemporal->RecordCount() : -1;
        }
        w->close();
      });
      g->Linea->setValor(1);
      g->Barra1->SalidaCampoClave(1, g->Barra1);
      Mensajes().Limpiar();
      Mensajes().Responder(true);
      g->SubcuentaProveedor->Foco();
      // The main window takes the focus back once the dialog has closed.
      MostrarActiva(&principal);
      g->SubcuentaProveedor->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      for (const TMensajeMostrado& m : Mensajes().Confirmaciones()) preguntas << m.linea1 + "|" + m.linea2;
      grupoTras = LocalizarRegistro4Claves(27, QStringLiteral("0"), QStringLiteral("44444"), 1, 1);
      libres = 0;
      for (int doc = 1; doc <= 2; ++doc)
        if (LocalizarRegistro4Claves(27, QStringLiteral("2024"), QStringLiteral("RC"), doc, 1) &&
            ColumnaPrograma(27, "AGR").toInt() == 0)
          ++libres;
      if (LocalizarRegistro4Claves(27, QStringLiteral("2024"), QStringLiteral("RC"), 1, 1))
        venTras = ColumnaPrograma(27, "VEN");
      g->close();
      QCoreApplication::processEvents();
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(filas, 3) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(marcaClic, QString());
  EXPECT_EQ(marcaInvertida, QStringLiteral("*"));
  // The payment due on 31/07 has no partner: one warning, and it stays listed.
  EXPECT_EQ(avisos, (QStringList{"Algunos recibos no se agruparan, no hay mas de uno con los mismos datos|"
                                 "(Proveedor - Vencimiento - Tipo  de Pago - Cuenta de Pago)"}));
  EXPECT_EQ(tituloInforme, QStringLiteral("Agrupación de Vencimientos"));
  EXPECT_EQ(informe, (QStringList{"Agrupado nº 1:2024:RC:1:1:100,1:300,32", "Agrupado nº 1:2024:RC:2:1:200,22:300,32"}));
  EXPECT_EQ(filasTras, 1);
  EXPECT_TRUE(grupo);
  EXPECT_EQ(importe.toDouble(), 300.32);
  EXPECT_EQ(agrupados, 2);
  EXPECT_EQ(filas172, 1);
  EXPECT_EQ(etiqueta, QStringLiteral("Desglose de la agrupación Nº: 1"));
  EXPECT_EQ(filasDesglose, 2);
  EXPECT_EQ(preguntas, (QStringList{"¿Está seguro que desea borrar esta agrupación|y liberar los recibos agrupados?"}));
  EXPECT_FALSE(grupoTras);
  EXPECT_EQ(libres, 2);
  EXPECT_EQ(venTras, QStringLiteral("20240630"));
  EstablecerPreviewListado({});
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaAgrupacionPagosTest, ::testing::Values(mbLocal), NombreMotor);

}  // namespace
