/*
 * Lets the user maintain the report definitions of the running program in a modal window and start
 * a listing or a document from the chosen one. Execute loads the definitions file into an
 * in-memory dataset, hands it to the bar, runs the window and writes the file back. The file keeps
 * the definitions of several programs, told apart by APL, so the window works under a filter on
 * that field which GrabarFichero lifts while it writes. Both launch buttons save first, so what
 * they start finds the current definitions on disk.
 */
#include "listings/FormularioInformes.h"

#include <QPushButton>

#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "controls/EjecutarManejador.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "listings/data/DefinicionesInformes.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/FormularioCartas.h"

namespace {

// The list goes by position: four leading entries, blanks up to index 19, the two captions at 20
// and 21, and blanks up to 36 entries.
QStringList BotonesInformes() {
  QStringList l{QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("Diskette*Grabar Informe") << QStringLiteral("Borrado*Borrar Informe");
  while (l.size() < 36) l.append(QString());
  return l;
}

QString ProgramaActual() {
  const TAplicacion* a = ObtenerAplicacion();
  // Without an application object a fixed program name keeps the filter and the key from being
  // empty.
  return a ? a->Aplicacion : QStringLiteral("DUVURO");
}

}  // namespace

// Returned by reference, so the generator is installed by assigning to the result. The static is
// created on the first call, whatever the order in which the program starts its parts;
// BotonListadoClick checks that it is set before calling it.
TGeneradorInformes& GeneradorInformes() {
  static TGeneradorInformes generador;
  return generador;
}

TVentanaInformes::TVentanaInformes(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("VentanaInformes"));
  setWindowTitle(QStringLiteral("Informes generados"));
  setKeyPreview(true);
  resize(561, 494);

  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->setGeometry(0, 0, 561, 40);
  // Hidden because the user does not type it: it is the first half of the record key, and
  // FiltrarPrograma fills it with the program name.
  Aplic = new TEntrada(this, this,
                       {.Name = QStringLiteral("Aplic"), .Barra = 1, .Field = QStringLiteral("APL"),
                        .LongitudEdit = 6, .Visible = false});
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 50, .Barra = 1,
                         .Field = QStringLiteral("COD"), .LongitudEdit = 10, .Mayusculas = true,
                         .Titulo = QStringLiteral("Código"), .TituloEsp = 80, .EdicionWidth = 90});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Left = 10, .Top = 76, .Barra = 1,
                         .Field = QStringLiteral("NOM"), .LongitudEdit = 40, .Obligatorio = true,
                         .Titulo = QStringLiteral("Descripción"), .TituloEsp = 80, .EdicionWidth = 300});
  BotonListado = new QPushButton(QStringLiteral("Listado"), this);
  BotonListado->setObjectName(QStringLiteral("BotonListado"));
  BotonListado->setGeometry(400, 50, 100, 24);
  // Clicking the button leaves the keyboard focus in the field being edited.
  BotonListado->setFocusPolicy(Qt::NoFocus);
  BotonListado->hide();
  BotonDocumento = new QPushButton(QStringLiteral("Documento"), this);
  BotonDocumento->setObjectName(QStringLiteral("BotonDocumento"));
  BotonDocumento->setGeometry(400, 76, 100, 24);
  BotonDocumento->setFocusPolicy(Qt::NoFocus);
  BotonDocumento->hide();
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 110, .Width = 541, .Lineas = 15});
  Tabla1->setColumns({{QStringLiteral("COD"), QStringLiteral("Código"), 90, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral("Descripción"), 400, Qt::AlignLeft}});
  Tabla1->setSelectionBehavior(QAbstractItemView::SelectRows);

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesInformes(),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Aplic,
                   .CampoClaveSegunda = Codigo,
                   .CampoFoco = Nombre,
                   .Construir = true});
  Barra1->OnNuevo = [this](QObject*) {
    BotonListado->hide();
    BotonDocumento->hide();
  };
  // A record still being inserted offers no listing; the button appears once an existing one has
  // been read.
  Barra1->OnDespuesdeLeer = [this](QObject*) { BotonListado->setVisible(!Barra1->Insertar); };
  // Saving and deleting both end by setting the program key and the table filter again, ready for
  // the next code.
  Barra1->OnDespuesdeGrabar = [this](QObject*) { FiltrarPrograma(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { FiltrarPrograma(); };
  connect(BotonListado, &QPushButton::clicked, this, [this] { EjecutarManejador([this] { BotonListadoClick(); }); });
  connect(BotonDocumento, &QPushButton::clicked, this,
          [this] { EjecutarManejador([this] { BotonDocumentoClick(); }); });
  Loaded();
}

void TVentanaInformes::FiltrarPrograma() {
  Aplic->setValor(ProgramaActual());
  // The value was set by code and the user never leaves this hidden field, so the exit from key
  // field 1 is run by hand.
  Barra1->SalidaCampoClave(1, Aplic);
  Barra1->AnadirFiltroTabla(Igual(QStringLiteral("APL"), ProgramaActual()));
}

bool TVentanaInformes::GrabarFichero() {
  // The filter comes off so that the write covers the rows of every program and not just the
  // current one's.
  Barra1->AnadirFiltroTabla(""_sql);
  const bool hecho = GrabarDefinicionesInformes(FicheroGrid, Fichero);
  // Put back before the result is looked at, so the table is filtered again after a failed write
  // too.
  Barra1->AnadirFiltroTabla(Igual(QStringLiteral("APL"), ProgramaActual()));
  if (!hecho) MensajeAviso(QStringLiteral("No se puede grabar el fichero de informes"), Fichero);
  return hecho;
}

void TVentanaInformes::BotonListadoClick() {
  // On failure GrabarFichero has already told the user, and nothing is started.
  if (!GrabarFichero()) return;
  if (!GeneradorInformes()) {
    MensajeAviso(QStringLiteral("Opción no disponible"));
    return;
  }
  GeneradorInformes()(Codigo->Valor().toString().trimmed());
}

void TVentanaInformes::BotonDocumentoClick() {
  if (!GrabarFichero()) return;
  TFormularioCartas cartas;
  // The prefix forms the letter code: report VENTAS opens letter DOCVENTAS.
  cartas.CodigoCarta = QStringLiteral("DOC") + Codigo->Valor().toString().trimmed();
  cartas.NombreCarta = Nombre->Valor().toString();
  cartas.BDatosCarta = QStringLiteral("VZKUTIL");
  cartas.Execute(this);
}

bool TFormularioInformes::Execute(QWidget* Propietario) {
  TAplicacion* a = ObtenerAplicacion();
  TVentanaInformes v(Propietario);
  // A height of 0 or less keeps the one set in the constructor.
  if (const int alto = AlturaVentana(0, false); alto > 0) v.resize(v.width(), alto);
  if (a) {
    v.Barra1->setAplicacion(a);
    a->PintarCampos(&v);
  }
  v.Fichero = FicheroDefinicionesInformes();
  v.FicheroGrid = CrearDefinicionesInformes();
  if (!CargarDefinicionesInformes(v.FicheroGrid, v.Fichero)) {
    MensajeAviso(QStringLiteral("No se puede leer el fichero de informes"), v.Fichero);
    // The dataset has not been handed to the bar yet, so it is deleted here by hand.
    delete v.FicheroGrid;
    return false;
  }
  v.Barra1->AsignarTemporalaBarra(v.FicheroGrid, v.NumeroFicGrid);
  // A file number of 0 means that the dataset was not assigned, and it is again deleted here.
  if (v.NumeroFicGrid == 0) {
    delete v.FicheroGrid;
    return false;
  }
  v.FiltrarPrograma();
  const bool ok = v.exec() == QDialog::Accepted;
  // Runs however the window was closed, so changes are written after a cancel as well. Its result
  // does not alter the return value, which tells only whether the window was accepted.
  v.GrabarFichero();
  // Comes after the save, which still needs the dataset. From here on the pointer must not be
  // used, and the next line clears it.
  if (a) a->CerrarFicheroClientDataSet(v.FicheroGrid, v.NumeroFicGrid);
  v.FicheroGrid = nullptr;
  return ok;
}
