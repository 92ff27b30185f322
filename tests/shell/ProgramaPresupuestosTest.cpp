// The whole program, offscreen, on the local engine with the tiny ledger
// written into the demonstration company: a budget line typed on the
// budget entry screen opened from the menu and saved with F1, its
// comparison with the ledger previewed on the budget listing, the budget
// transferred at 5 % into period 2016 and deleted there; each screen is
// saved as a picture under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "ledger/books/P118.h"
#include "ledger/books/P119.h"
#include "ledger/books/P132.h"
#include "ledger/books/P133.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "platform/report/MotorBandas.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

void Capturar(QWidget* w, const QString& Nombre) {
  // The path is relative to the working folder; mkpath succeeds when the folder is already there,
  // and a picture of the same name is overwritten. The result of save is not checked, so a missing
  // picture does not fail the test.
  QDir().mkpath(QStringLiteral("capturas"));
  w->grab().save(QStringLiteral("capturas/") + Nombre);
}

// Leaves the field after typing, so that its exit handling runs before the next step. With an
// empty text it just passes through the field and types nothing.
void Escribir(QWidget* Campo, const QString& Texto) {
  Campo->setFocus();
  if (!Texto.isEmpty()) Teclado::Teclear(Texto);
  Teclado::Salir();
}

// The budget lines as "EJE/CTA total-in-cents".
QStringList Presupuesto() {
  QStringList r;
  const TConsultaAbierta c(AbrirConsulta(450, QStringLiteral("EJE,GRU,SUB,CTA"), QStringLiteral("EJE,CTA,TOT"), 0));
  // A query that did not open gives an empty list, which the comparisons in the test then report
  // as a difference.
  if (c)
    for (c->First(); !c->Eof(); c->Next())
      r << c->FieldByName("EJE")->AsString().trimmed() + "/" + c->FieldByName("CTA")->AsString().trimmed() + " " +
               QString::number(std::llround(c->FieldByName("TOT")->AsFloat() * 100));
  // A budget of 450,00 for account 700 in 2015 reads "2015/700 45000"; trimming keeps padded key
  // columns from altering the text.
  return r;
}

// The four screens form one chain over the same budget file: the transfer needs the line saved by
// the entry screen, and the deletion needs the 2016 line made by the transfer. Presupuesto is read
// after each change, so a failure can be placed at its step.
TEST(ProgramaPresupuestos, IntroducirListarTraspasarYEliminar) {
  LeerCatalogoLibroMinimo();
  TEntornoPrograma entorno(mbLocal);
  QList<QStringList> previews;
  // Each preview adds one entry, with the texts of all its pages run together, so the number of
  // entries is the number of previews.
  EstablecerPreviewListado([&](const TDatosReport& d) {
    QStringList t;
    for (const TPaginaBandas& p : d.Paginas) t << p.Textos();
    previews << t;
  });
  bool abiertas[4] = {};
  QStringList trasIntroducir, trasTraspasar, trasEliminar;
  QString mensajes;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirLibroMinimo(InsertarEnPrograma);
    // The transfer further down needs a second period to write into; dates are whole numbers in
    // year, month, day order.
    InsertarEnPrograma(20, {{"COD", "2016"}, {"NOM", "Ejercicio 2016"}, {"INI", 20160101}, {"FIN", 20161231}});
    ParametrosLibroMinimo();
    // The company keeps budgets: the menu's budget entries are enabled.
    ParametrosActual().Presupuestaria = true;
    // The menu was built before the budget flag was set, so it is rebuilt, its options are enabled
    // or disabled again and it is painted, in that order, before an entry is chosen.
    TAplicacion& a = *principal.Aplicacion1;
    a.ConstruirMenuAcceso(a.OtroMenu, QString());
    principal.DesactivarOpciones();
    principal.PintarMenu();

    // Entry: the sales budget, 450,00 for the year.
    if (ElegirMenu(principal, QString::fromUtf8("Introducción de presupuesto")))
      if (auto* f = qobject_cast<TF132*>(principal.Pantalla(132))) {
        // Marks that the menu entry led to the expected screen type. If it does not, the block is
        // skipped and the flag stays false, so the test fails without using a null pointer.
        abiertas[0] = true;
        // No year is typed here, yet the saved line is expected under 2015.
        Escribir(f->Codigo->Edicion, QStringLiteral("700"));
        Escribir(f->Total->Edicion, QStringLiteral("450"));
        Teclado::Pulsar(Qt::Key_F1);
        QCoreApplication::processEvents();
        trasIntroducir = Presupuesto();
        Capturar(&principal, QStringLiteral("IntroduccionPresupuesto.png"));
        f->close();
      }
    // Listing: the annual comparison.
    if (ElegirMenu(principal, QStringLiteral("Listado de presupuesto")))
      if (auto* f = qobject_cast<TF133*>(principal.Pantalla(133))) {
        abiertas[1] = true;
        f->Tipo->setValor(2);
        // The value is set from code and not by the user, so the change handler is called by hand
        // to bring the screen into line with it.
        f->TipoSalidaconCambio();
        f->Periodo->Foco();
        Teclado::Pulsar(Qt::Key_F1);
        QCoreApplication::processEvents();
        Capturar(&principal, QStringLiteral("ListadoPresupuesto.png"));
        f->close();
      }
    // Transfer into 2016 at 5 %.
    if (ElegirMenu(principal, QStringLiteral("Traspaso de presupuesto anual")))
      if (auto* f = qobject_cast<TF118*>(principal.Pantalla(118))) {
        abiertas[2] = true;
        Escribir(f->EjercicioOrigen->Edicion, QStringLiteral("2015"));
        Escribir(f->EjercicioDestino->Edicion, QStringLiteral("2016"));
        Escribir(f->Porcentaje->Edicion, QStringLiteral("5"));
        // The answer is queued before F1 because the confirmation is asked while the key is being
        // handled; the deletion below does the same.
        Mensajes().Responder(true);
        Teclado::Pulsar(Qt::Key_F1);
        QCoreApplication::processEvents();
        trasTraspasar = Presupuesto();
        Capturar(&principal, QStringLiteral("TraspasoPresupuesto.png"));
        f->close();
      }
    // Deletion of 2016.
    if (ElegirMenu(principal, QString::fromUtf8("Eliminación de presupuesto anual")))
      if (auto* f = qobject_cast<TF119*>(principal.Pantalla(119))) {
        abiertas[3] = true;
        QCoreApplication::processEvents();
        Escribir(f->Ejercicio->Edicion, QStringLiteral("2016"));
        Mensajes().Responder(true);
        Teclado::Pulsar(Qt::Key_F1);
        QCoreApplication::processEvents();
        trasEliminar = Presupuesto();
        Capturar(&principal, QStringLiteral("EliminacionPresupuesto.png"));
      }
    // Copied before closing, to be shown beside any failed comparison.
    mensajes = Mensajes().Textos().join('\n');
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  // The hook refers to the local list previews, so it must be gone before the test returns.
  EstablecerPreviewListado({});
  for (bool a : abiertas) EXPECT_TRUE(a);
  EXPECT_EQ(trasIntroducir, QStringList{"2015/700 45000"}) << mensajes.toStdString();
  // Stops here if there is no preview, since first() below needs a non-empty list. It also
  // requires that the listing alone produced one.
  ASSERT_EQ(previews.size(), 1) << mensajes.toStdString();
  const QString t = previews.first().join('|');
  // 450,00 is the budget and 77,78 is the percentage that (450 - 100) / 450 gives, rounded to two
  // decimals.
  for (const char* s : {"700", "450,00", "100,00", "77,78"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << " in " << t.toStdString();
  // 450,00 plus 5 % is 472,50, hence 47250 cents, and the source year must stay as it was.
  EXPECT_EQ(trasTraspasar, (QStringList{"2015/700 45000", "2016/700 47250"})) << mensajes.toStdString();
  // Only the 2016 line may go; the list must equal the one read after the entry.
  EXPECT_EQ(trasEliminar, QStringList{"2015/700 45000"}) << mensajes.toStdString();
}

}  // namespace
