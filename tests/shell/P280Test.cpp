// Screen 280, the agenda, offscreen on a company of the local engine: the
// first activation (the four kinds ticked, 28 days from Monday), the check
// boxes, a due date that does not open, a note added, refused without a
// title, opened and deleted through the note dialog with the keyboard, the
// day view's hours, the hints, and the print of a range to the printer
// (rows and labels of the report), by e-mail (the document's name), with
// an empty range, a cancelled walk and a missing date.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/EnvioCorreo.h"
#include "app/InformesRave.h"
#include "app/SalidasInformes.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "controls/Memoria.h"
#include "platform/report/MaquetaInforme.h"
#include "recordbar/Barra.h"
#include "shell/CalendarioAgenda.h"
#include "shell/P280.h"
#include "shell/P280B.h"
#include "shell/P280C.h"
#include "support/AgendaPrueba.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

// Drives the agenda screen on a local company whose calendar file holds four due dates and whose
// notes live in table 144. A test inserts its stored notes with Nota, opens the screen with Abrir,
// moves to a day or event with Situar and prints with Imprimir, then checks the calendar, the
// table or the captured output. Stored notes go in before Abrir, so that the first load finds
// them. The printer, the PDF viewer and the mail dialog are replaced by functions that save what
// they receive in the fixture's lists, and TearDown removes them again.
class P280 : public ::testing::Test {
 protected:
  void SetUp() override {
    // The parameters are shared by the whole process, so they are reset here and again in TearDown
    // to keep one test from affecting the next.
    ParametrosActual().Reiniciar();
    raiz.CopiarInstalacion();
    SituarEnRaiz(e.App(), raiz);
    TAplicacion& a = e.App();
    a.DiscoLocal = a.DiscoPrograma;
    a.RutaTemporalesC = raiz.Ruta("TEMP") + "/";
    a.PDFReader = false;
    // Three due dates fall on 20 March 2015 and one on 2 April. All four lie within the 28 days
    // first shown, and the counts in the tests build on them.
    raiz.Escribir("VZKUTIL/FICHEROS/CONN005.TXT",
                  {LineaCalendario(2015, 1, 320, "Retenciones 111", 2, 1), LineaCalendario(2015, 2, 320, "IVA 303", 13, 2),
                   LineaCalendario(2015, 3, 320, "Modelo 347", 8, 3), LineaCalendario(2015, 4, 402, "IVA abril", 13, 2)});
    e.CrearFichero(144, CamposNotasAgenda(), {"COD"});
    // The function holds a pointer to this fixture and reports success without printing, so it
    // must be withdrawn before the fixture dies.
    EstablecerImpresoraInformes([this](const QList<TPaginaMaquetada>& p, const TOpcionesImpresion&) {
      impresas << p;
      return true;
    });
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
    // Answers with the current value of enviar, which is false until a test sets it.
    EstablecerDialogoCorreo([this](TDatosDialogoCorreo& d) {
      correos << d;
      return enviar;
    });
  }
  void TearDown() override {
    // The screen goes first, while the company, the folder and the replaced outputs it may use
    // still exist.
    p.reset();
    EstablecerImpresoraInformes({});
    EstablecerVisorPDF({});
    EstablecerDialogoCorreo({});
    ReiniciarInformesRave();
    ParametrosActual().Reiniciar();
  }
  // Writes the row straight into the table, without passing through the agenda, so a screen
  // already open is not told about it.
  void Nota(int Cod, int Fini, const QString& Tit, const QString& Des = QString()) {
    e.Insertar(144, {{"COD", Cod}, {"TIT", Tit}, {"DES", Des}, {"FINI", Fini}, {"EVENT", 0}, {"RECIND", -1}});
  }
  void Abrir() {
    p = std::make_unique<TF280>();
    // A failed ASSERT here returns from Abrir and not from the test that called it.
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // The calendar focused on a day, with its n-th event chosen (0 none).
  void Situar(int Fecha, int Evento) {
    // The keys go to the widget with the focus, so the calendar needs it before Space is pressed.
    // Each press moves to the next event of the day: on 20 March, 2 is "IVA 303" and 4 is the
    // first note, after the three due dates.
    p->Calendario->setFocus();
    p->Calendario->setDiaActual(Fecha);
    for (int i = 0; i < Evento; ++i) Teclado::Pulsar(Qt::Key_Space);
  }
  // The print dialog answered with function key F.
  void Imprimir(Qt::Key F, const QString& FechaInicial = QString(), const QString& FechaFinal = QString()) {
    // The handler must be in place before the click at the end, which opens the dialog. A null
    // date leaves the one the dialog proposes, as isNull tells it from an empty text that would be
    // typed.
    AlMostrarseModal([=](QWidget* v) {
      auto* d = qobject_cast<TF280C*>(v);
      ASSERT_NE(d, nullptr);
      if (!FechaInicial.isNull()) {
        d->FechaInicial->Foco();
        Teclado::Teclear(FechaInicial);
        Teclado::Salir();
      }
      if (!FechaFinal.isNull()) {
        d->FechaFinal->Foco();
        Teclado::Teclear(FechaFinal);
        Teclado::Salir();
      }
      Teclado::Pulsar(F);
      // Closes a dialog that the key left open, so that the click can return.
      if (d->isVisible()) d->close();
    });
    p->BotonImprimir->click();
  }

  TRelojAgenda reloj;
  TRaizTemporal raiz;
  TEmpresaPantalla e{mbLocal};
  std::unique_ptr<TF280> p;
  QList<QList<TPaginaMaquetada>> impresas;
  QList<TDatosVisorPDF> visor;
  QList<TDatosDialogoCorreo> correos;
  bool enviar = false;
};

TEST_F(P280, PrimeraActivacion) {
  Nota(1, 20150320, "Llamar al gestor");
  Abrir();
  EXPECT_EQ(p->windowTitle(), "Agenda");
  EXPECT_TRUE(p->Activada());
  // A ticked box has the value "*".
  for (TEntrada* c : {p->VisualizarIRPF, p->VisualizarIVA, p->VisualizarOtros, p->VisualizarCitas})
    EXPECT_EQ(c->Valor().toString(), "*") << c->Name().toStdString();
  EXPECT_EQ(p->VisualizarCitas->Titulo(), "Notas Personales");
  // 10 March 2015 is a Tuesday: 28 days from Monday the 9th.
  EXPECT_EQ(p->Calendario->Vista(), TCalendarioAgenda::vtMultisemana);
  EXPECT_EQ(p->Calendario->PrimerDiaSeleccionado(), 20150309);
  // Monday 9 March plus 27 days is 5 April, so the due date of 2 April is in view.
  EXPECT_EQ(p->Calendario->UltimoDiaSeleccionado(), 20150405);
  EXPECT_TRUE(p->PanelVolverVistaMensual->isHidden());
  // The four due dates and the note inserted above.
  EXPECT_EQ(p->Calendario->Eventos().size(), 5);
  EXPECT_EQ(p->BotonImprimir->toolTip(), "Impresión de agenda");
}

TEST_F(P280, LasCasillasRecarganYSinNingunaNoHayProceso) {
  Nota(1, 20150320, "Llamar al gestor");
  Abrir();
  // Of the five events, "IVA 303" and "IVA abril" go, and three remain.
  p->VisualizarIVA->Casilla()->click();
  // The two VAT lines are gone.
  EXPECT_EQ(p->Calendario->Eventos().size(), 3);
  // Forgets the progress windows of the opening and of the first click, so that the count below
  // covers the next three clicks: two reloads with a window and a last one without.
  Mensajes().Limpiar();
  for (TEntrada* c : {p->VisualizarIRPF, p->VisualizarOtros, p->VisualizarCitas}) c->Casilla()->click();
  EXPECT_TRUE(p->Calendario->Eventos().isEmpty());
  // Each change reloaded; the last, with nothing ticked, opened no window.
  EXPECT_EQ(Mensajes().procesos.size(), 2);
}

TEST_F(P280, UnVencimientoNoSeAbre) {
  Abrir();
  Situar(20150320, 2);
  // Makes sure that Return is pressed on a real event; otherwise finding no dialog would prove
  // nothing.
  ASSERT_NE(p->Calendario->EventoActual(), 0);
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The due date is still read into the screen's current note, although no dialog opens for it.
  EXPECT_EQ(p->Nota.TipoEvento, teIVA);
  EXPECT_EQ(p->Nota.Fecha, 20150320);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(P280, NotaNuevaConElTeclado) {
  Abrir();
  Situar(20150320, 0);
  // Starts as true, the opposite of what is expected, so that the check fails if the dialog does
  // not appear.
  bool borrarActivo = true;
  QString fecha;
  AlMostrarseModal([&](QWidget* v) {
    auto* d = qobject_cast<TF280B*>(v);
    ASSERT_NE(d, nullptr);
    fecha = d->EtiquetaFecha->text();
    // A note that is not stored yet cannot be deleted.
    borrarActivo = d->Barra1->Icono(2)->isEnabled();
    // Without a title the dialog stays.
    Teclado::Pulsar(Qt::Key_F1);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Mensajes().Textos(), QStringList{"Deberá indicar el título de la nota|"});
    EXPECT_EQ(QApplication::focusWidget(), d->Titulo->Edicion);
    // The refusal left the focus in the title, so the text is typed there without moving to it.
    // Leaving the field goes on to the description, which takes the next text.
    Teclado::Teclear("Cita en el banco");
    Teclado::Salir();
    Teclado::Teclear("Llevar el NIF");
    Teclado::Pulsar(Qt::Key_F1);
  });
  Teclado::Pulsar(Qt::Key_Insert);
  EXPECT_EQ(fecha, "FECHA: 20/03/2015");
  EXPECT_FALSE(borrarActivo);
  const QList<QVariantMap> filas = e.Filas(144, "COD");
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas[0]["TIT"].toString(), "Cita en el banco");
  // Looks for the words and not for equality, because descriptions are kept as rich text with
  // markup around them.
  EXPECT_TRUE(filas[0]["DES"].toString().contains("Llevar el NIF"));
  // 585 minutes is 9:45, which fits a day starting at 9:00 (540) with a quarter of an hour for
  // each of the three due dates already there.
  EXPECT_EQ(filas[0]["HINI"].toInt(), 585);
  TEventoAgenda ev;
  // After the dialog closes the calendar must have the new note as its current event, found by its
  // identifier in the agenda.
  ASSERT_TRUE(p->Agenda.Evento(p->Calendario->EventoActual(), ev));
  EXPECT_EQ(ev.Titulo, "Cita en el banco");
  EXPECT_EQ(ev.Minutos, 585);
}

TEST_F(P280, AbrirUnaNotaYBorrarla) {
  Nota(7, 20150320, "Llamar al gestor", "<p>Antes de las <b>12</b></p>");
  Abrir();
  // The note comes after the three due dates of that day, hence the fourth press.
  Situar(20150320, 4);
  QString titulo, descripcion;
  // The answer is queued beforehand because the question is asked while F2 is being handled inside
  // the dialog.
  Mensajes().Responder(true);
  AlMostrarseModal([&](QWidget* v) {
    auto* d = qobject_cast<TF280B*>(v);
    ASSERT_NE(d, nullptr);
    titulo = d->Titulo->Valor().toString();
    // The plain text drops the tags of the stored description, so the bold 12 reads as ordinary
    // text.
    descripcion = d->Descripcion->toPlainText();
    Teclado::Pulsar(Qt::Key_F2);
  });
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_EQ(titulo, "Llamar al gestor");
  EXPECT_EQ(descripcion, "Antes de las 12");
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Mensajes().Confirmaciones()[0].linea1, "Confirma Eliminar la nota Seleccionada");
  EXPECT_FALSE(Mensajes().Confirmaciones()[0].botonSi);
  EXPECT_TRUE(e.Filas(144, "COD").isEmpty());
  // The calendar must lose the note as well as the table, leaving the four due dates.
  EXPECT_EQ(p->Calendario->Eventos().size(), 4);
}

TEST_F(P280, VistaDeDiaYVuelta) {
  Abrir();
  Situar(20150320, 0);
  Teclado::Pulsar(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(p->Calendario->Vista(), TCalendarioAgenda::vtDia);
  EXPECT_FALSE(p->PanelVolverVistaMensual->isHidden());
  EXPECT_EQ(p->DiaElegido, 20150320);
  EXPECT_FALSE(p->Calendario->DiaCompleto());
  // 540 minutes is 9:00, the start of the day view when the events fit in the usual hours.
  EXPECT_EQ(p->Calendario->PrimeraHoraDia(), 540);
  p->VolverVistaMensual->click();
  EXPECT_EQ(p->Calendario->Vista(), TCalendarioAgenda::vtMultisemana);
  // The return does not restore the range of 9 March: it starts on the Monday of the week of the
  // chosen day, Friday 20 March.
  EXPECT_EQ(p->Calendario->PrimerDiaSeleccionado(), 20150316);
  EXPECT_EQ(p->DiaElegido, 0);
  // An event after 20:00 shows the whole day.
  for (int i = 0; i < 50; ++i) {
    RNota n;
    // The notes are given no time, so the agenda places them. At a quarter of an hour each from
    // 9:00 the fiftieth would start at 540 + 49 * 15 = 1275, which is 21:15.
    n.Fecha = 20150325;
    n.Titulo = QStringLiteral("Nota %1").arg(i);
    p->Agenda.AnadirNota(n);
  }
  Situar(20150325, 0);
  Teclado::Pulsar(Qt::Key_D, Qt::ControlModifier);
  EXPECT_TRUE(p->Calendario->DiaCompleto());
  // With the whole day shown the view starts at midnight instead of at 540.
  EXPECT_EQ(p->Calendario->PrimeraHoraDia(), 0);
}

TEST_F(P280, AyudaEsElMensajeOElTitulo) {
  Nota(1, 20150320, "Con mensaje", "<p>Texto</p>");
  // Three blanks: a description that is not empty but shows nothing, for which the hint must fall
  // back to the title.
  Nota(2, 20150320, "Sin mensaje", "   ");
  Abrir();
  const QList<TEventoAgenda> dia = p->Agenda.EventosDia(20150320);
  // The three due dates come first and then the two notes by code, so positions 3 and 4 below are
  // notes 1 and 2.
  ASSERT_EQ(dia.size(), 5);
  EXPECT_EQ(p->CalendarioGetEventHintText(dia[0].ID), "Retenciones 111");
  EXPECT_EQ(p->CalendarioGetEventHintText(dia[3].ID), "<p>Texto</p>");
  EXPECT_EQ(p->CalendarioGetEventHintText(dia[4].ID), "Sin mensaje");
}

TEST_F(P280, TeclasDelCalendario) {
  Abrir();
  Situar(20150320, 0);
  // Dia and Primero are the current day and the first day in view once the key has been handled.
  struct TCaso {
    Qt::Key Tecla;
    Qt::KeyboardModifiers Modificadores;
    int Dia, Primero;
    TCalendarioAgenda::TVista Vista;
  };
  // Each key starts where the one before ended, so the order matters. Down adds 7 days (21 to 28
  // March) within the same range, while a page moves both the day and the range by 28 days: 28
  // March to 25 April, and 9 March to 6 April. The last two change the view and leave the day
  // alone.
  const QList<TCaso> casos = {
      {Qt::Key_Right, Qt::NoModifier, 20150321, 20150309, TCalendarioAgenda::vtMultisemana},
      {Qt::Key_Down, Qt::NoModifier, 20150328, 20150309, TCalendarioAgenda::vtMultisemana},
      {Qt::Key_PageDown, Qt::NoModifier, 20150425, 20150406, TCalendarioAgenda::vtMultisemana},
      {Qt::Key_Up, Qt::NoModifier, 20150418, 20150406, TCalendarioAgenda::vtMultisemana},
      {Qt::Key_PageUp, Qt::NoModifier, 20150321, 20150309, TCalendarioAgenda::vtMultisemana},
      {Qt::Key_Y, Qt::ControlModifier, 20150321, 20150309, TCalendarioAgenda::vtAno},
      {Qt::Key_M, Qt::ControlModifier, 20150321, 20150309, TCalendarioAgenda::vtMultisemana},
  };
  for (const TCaso& c : casos) {
    Teclado::Pulsar(c.Tecla, c.Modificadores);
    EXPECT_EQ(p->Calendario->DiaActual(), c.Dia) << c.Tecla;
    EXPECT_EQ(p->Calendario->PrimerDiaSeleccionado(), c.Primero) << c.Tecla;
    EXPECT_EQ(p->Calendario->Vista(), c.Vista) << c.Tecla;
  }
  // Escape closes the screen.
  QPointer<TF280> pantalla(p.release());
  Teclado::Pulsar(Qt::Key_Escape);
  // A deletion left for later runs in the event loop, which the test does not return to, so the
  // pending ones are carried out here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(pantalla.isNull() || !pantalla->isVisible());
  // If the screen was closed but not deleted, p takes it back so that TearDown destroys it. A
  // deleted screen has set the pointer to null, which avoids a second deletion.
  if (pantalla) p.reset(pantalla.data());
}

TEST_F(P280, ImprimirUnDiaPorImpresora) {
  // Two paragraphs, to check that they are printed as separate rows in their order.
  Nota(1, 20150320, "Llamar al gestor", "<p>Primera línea</p><p>Segunda línea</p>");
  Abrir();
  Imprimir(Qt::Key_F2, "20/03/2015", "20/03/2015");
  EXPECT_EQ(p->TipoImpresion, 2);
  ASSERT_EQ(impresas.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  const QStringList textos = impresas[0].first().Textos();
  for (const char* t : {"AGENDA", "Desde: 20/03/2015", "Hasta: 20/03/2015"}) EXPECT_TRUE(textos.contains(t)) << t;
  // The rows after the headings, in the order date, kind, ID.
  QStringList filas;
  for (const char* t : {"Modelos I.R.P.F.", "Modelos I.V.A", "Otros modelos", "Nota personales", "DESCRIPCIÓN:",
                        "Primera línea", "Segunda línea"})
    filas << QString::number(textos.indexOf(t));
  // A text that is not on the page has index -1, so a missing one breaks the increasing order. The
  // first has nothing before it and needs its own check below.
  for (int i = 1; i < filas.size(); ++i) EXPECT_LT(filas[i - 1].toInt(), filas[i].toInt()) << i;
  EXPECT_GE(filas.first().toInt(), 0);
  // The three due dates and the note of 20 March carry one title each.
  EXPECT_EQ(textos.count("TITULO:"), 4);
  EXPECT_TRUE(textos.contains("20 de Marzo de 2015"));
  EXPECT_TRUE(textos.contains("Viernes"));
  // Events outside the range are not printed.
  EXPECT_FALSE(textos.contains("IVA abril"));
}

TEST_F(P280, ImprimirPorCorreoConElNombreDelRango) {
  Abrir();
  // Makes the replaced mail dialog accept the message instead of declining it.
  enviar = true;
  Imprimir(Qt::Key_F4, "01/03/2015", "31/03/2015");
  ASSERT_GE(correos.size(), 1);
  EXPECT_TRUE(visor.isEmpty());
  EXPECT_TRUE(impresas.isEmpty());
  // The PDF that goes with the message is named after the range.
  const TAplicacion& a = e.App();
  // The two dates of the name are written as year, month and day, so 01/03/2015 gives 20150301.
  EXPECT_TRUE(QFileInfo::exists(a.DiscoLocal + a.RutaRaiz + "/DUVURO/TEMP/Agenda_20150301_20150331.PDF"))
      << QDir(a.DiscoLocal + a.RutaRaiz + "/DUVURO/TEMP").entryList().join(' ').toStdString();
}

TEST_F(P280, RangoVacioCancelarYFechaQueFalta) {
  Abrir();
  // No due date or note falls in May, so the range itself is valid but has no rows.
  Imprimir(Qt::Key_F1, "01/05/2015", "31/05/2015");
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No hay datos de imprimir|"});
  EXPECT_TRUE(visor.isEmpty());
  // A cancel during the walk prints nothing and says nothing.
  Mensajes().Limpiar();
  Mensajes().PulsarCancelarEn(1);
  // This range holds three due dates, so the lack of both output and message comes from the cancel
  // and not from an empty range.
  Imprimir(Qt::Key_F1, "01/03/2015", "31/03/2015");
  EXPECT_TRUE(visor.isEmpty());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  // A date missing: the message, and the focus on the date to fill.
  Mensajes().Limpiar();
  bool abierto = false;
  QWidget* foco = nullptr;
  TEntrada* final = nullptr;
  AlMostrarseModal([&](QWidget* v) {
    auto* d = qobject_cast<TF280C*>(v);
    ASSERT_NE(d, nullptr);
    // Zero stands for an empty date in the field.
    d->FechaFinal->setValor(0);
    Teclado::Pulsar(Qt::Key_F1);
    abierto = d->isVisible();
    foco = QApplication::focusWidget();
    final = d->FechaFinal;
    // The dialog proposes the first day shown by the calendar as the start of the range.
    EXPECT_EQ(d->FechaInicial->Valor().toInt(), 20150309);
    // The refused F1 leaves the dialog open, so it is closed here to let the click below return.
    d->close();
  });
  p->BotonImprimir->click();
  EXPECT_TRUE(abierto);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Deberá indicar la fecha a imprimir|"});
  ASSERT_NE(final, nullptr);
  // The focus may be on the editor of the field or on another widget inside it.
  EXPECT_TRUE(foco == final->Edicion || final->isAncestorOf(foco));
  EXPECT_EQ(p->TipoImpresion, 0);
  EXPECT_TRUE(visor.isEmpty());
}

TEST_F(P280, ImprimirPorPantalla) {
  Abrir();
  Imprimir(Qt::Key_F1, "20/03/2015", "20/03/2015");
  ASSERT_EQ(visor.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(visor[0].TipoPreview, 1);
  // The replaced viewer just stores the data, so the file is looked up on disk to prove that the
  // PDF was produced before the viewer was called.
  EXPECT_TRUE(QFileInfo::exists(visor[0].FicheroPDF));
}

}  // namespace
