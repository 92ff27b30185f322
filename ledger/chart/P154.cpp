/*
 * Shows a proposal that moves the subaccounts of one chart of accounts to the codes of a new one,
 * and carries it out on request. The first activation checks the company's data, reads the
 * proposal and spreads it over three tables in memory, one per page, each with its own bar and
 * grid. Editing a row changes its table at once. Creating the new plan reads the three tables back
 * into a proposal, so it works with the user's edits. PropuestaLeida separates the two stages:
 * until it is set, an activation tries the reading again and no plan can be created. Methods that
 * open a message or touch the bar hold a QPointer to the window and test it before going on.
 */
#include "ledger/chart/P154.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Teclas.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Consultas.h"
#include "data/TablasMemoria.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"
#include "ledger/chart/PantallasPlan.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

const QChar kSeparador(0x00FF);

// No built-in save, listing or new record; the bar's delete where Borrar
// names it (button 2), and the icons 1 to 16.
QStringList BotonesBarra(const QList<std::pair<int, QString>>& Iconos, const QString& Borrar = QString()) {
  QStringList l = BotonesFuncionesLedger(Iconos);
  // The list counts from zero, so button 2 is entry 1. The text is given the prefix "2*", which
  // puts the bar's own delete back in the place left empty.
  if (!Borrar.isEmpty()) l[1] = QStringLiteral("2*") + Borrar;
  return l;
}

// A column the table lacks reads as an empty string. That lets Filas treat the three tables alike,
// although only the assigned one has the GRA column.
QString Campo(TDataSet* d, const char* Nombre) {
  const QString n = QLatin1String(Nombre);
  if (d->IndiceCampo(n) < 0) return QString();
  TField* f = d->FieldByName(n);
  return f ? f->AsString().trimmed() : QString();
}

// Walks the table from the first row and leaves its cursor at the end, so a caller must not count
// on the current row afterwards. A null or closed table gives an empty list. The marks are true
// only for "*", and Creada is false throughout for tables without GRA.
QList<TFilaTraspaso> Filas(TClientDataSet* d) {
  QList<TFilaTraspaso> r;
  if (!d || !d->Active()) return r;
  for (d->First(); !d->Eof(); d->Next())
    r << TFilaTraspaso{.Subcuenta = Campo(d, "SUBCTA"),
                       .Nombre = Campo(d, "NOM"),
                       .Cuenta = Campo(d, "CTA"),
                       .NoCrear = Campo(d, "NOCRE") == QLatin1String("*"),
                       .Creada = Campo(d, "GRA") == QLatin1String("*")};
  return r;
}

}  // namespace

TF154::TF154(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("F154"));
  setWindowTitle(QStringLiteral("Traspaso del plan de cuentas"));
  setTag(154);

  QVBoxLayout* raiz = nullptr;
  Cuaderno = CuadernoPlan(this, raiz, 1);
  CrearPagina(kAsignadas, QStringLiteral("Subcuentas asignadas"));
  CrearPagina(kRecomendadas, QStringLiteral("Subcuentas recomendadas"));
  CrearPagina(kNoAsignadas, QStringLiteral("Subcuentas no asignadas"));

  Barra4 = new TBarra(this, this, {.Name = QStringLiteral("Barra4")});
  raiz->addWidget(Barra4);
  Barra4->Aplicar({.Name = QStringLiteral("Barra4"),
                   .Botones = BotonesBarra({{1, QStringLiteral("Proceso*Crear nuevo plan de cuentas")},
                                            {5, QStringLiteral("Borrado*Eliminar asignación existente")},
                                            {10, QStringLiteral("Listado*Realizar listado de la asignación realizada")}}),
                   .Construir = true,
                   .NoInicializar = true});
  Barra4->OnFuncion = [this](QObject*, int f) { Barra4Funcion(f); };

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  // This report reads the stored assignment and not the tables in memory, so edits made on the
  // pages do not show in it until the plan has been created.
  Informe1->Fichero = FicheroAsignacion;
  Informe1->Titulo = QStringLiteral("Datos de traspaso entre planes de cuenta");
  Informe1->Cabecera = {QStringLiteral("{1}1{4}SUBCTA{5}Subcuenta plan 1990{7}1{9}1{13}5{14}NOM"),
                        QStringLiteral("{1}1{4}ASIG{5}Subcuenta asignada{7}600{9}1{13}415{14}NOM")};

  resize(820, 560);
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // The keys of the screen: functions 1, 5 and 10 of the bar below the
  // pages, any other key to the bar of the page shown.
  setKeyPreview(true);
  OnKeyDown = [this](QObject* Sender, quint16& Key, TShiftState Shift) {
    // F1, F5 and F10 without Shift belong to the lower bar. Key is set to 0 when the function
    // runs, so that it is not handled twice. If the icon is disabled, the key does nothing and is
    // not passed to the page's bar either. With Shift, or for any other key such as F2, the bar of
    // the page shown receives it.
    const int funcion = Key == VK::F1 ? 1 : Key == VK::F1 + 4 ? 5 : Key == VK::F10 ? 10 : 0;
    if (funcion != 0 && !(Shift & ssShift)) {
      if (Barra4->Icono(funcion) && Barra4->Icono(funcion)->isEnabled()) {
        Key = 0;
        Barra4Funcion(funcion);
      }
      return;
    }
    const int pagina = Cuaderno->currentIndex();
    if (pagina >= 0 && pagina < 3) Barra[pagina]->SetOnTeclado(Sender, Key, Shift);
  };

  // The three working tables, handed to their bars.
  const char* nombres[3] = {"Fichero154_1", "Fichero154_2", "Fichero154_3"};
  // The assigned table has one column more, GRA, placed before NOCRE. LlenarTabla inserts its
  // values by position, so a change in these column lists must be repeated there.
  for (int i = 0; i < 3; ++i) {
    Fichero[i] = CrearTablaMemoria(QLatin1String(nombres[i]),
                                   i == kAsignadas ? QStringLiteral("S12_SUBCTA*,S60_NOM,S12_CTA,S1_GRA,S1_NOCRE")
                                                   : QStringLiteral("S12_SUBCTA*,S60_NOM,S12_CTA,S1_NOCRE"));
    if (Fichero[i]) Fichero[i]->CreateDataSet();
    Barra[i]->AsignarTemporalaBarra(Fichero[i], Asignados[i]);
  }
}

// Each bar lets go of its table first, because the bars are child widgets destroyed after this
// body has run. A table with a positive Asignados entry is closed through the application;
// otherwise it is deleted here. Each table is released by one of the two ways, not both.
TF154::~TF154() {
  TAplicacion* app = ObtenerAplicacion();
  for (int i = 0; i < 3; ++i) {
    Barra[i]->FicheroDataSet = nullptr;
    if (app && Asignados[i] > 0)
      app->CerrarFicheroClientDataSet(Fichero[i], Asignados[i]);
    else
      delete Fichero[i];
    Fichero[i] = nullptr;
  }
}

// Builds one page with its bar, fields and grid. Pages count from 0 but names and bar numbers from
// 1, so page 0 holds Barra1, Subcuenta1 and Tabla1. The number given to each field must be that of
// its page's bar, since that is how the field names it.
void TF154::CrearPagina(int Pagina, const QString& Titulo) {
  auto* p = new QWidget(Cuaderno);
  p->setObjectName(QStringLiteral("Pagina%1").arg(Pagina + 1));
  Cuaderno->addTab(p, Titulo);
  auto* capa = new QVBoxLayout(p);
  const int numero = Pagina + 1;
  const QString nombreBarra = QStringLiteral("Barra%1").arg(numero);
  Barra[Pagina] = new TBarra(this, p, {.Name = nombreBarra});
  capa->addWidget(Barra[Pagina]);
  auto* fila = new QHBoxLayout;
  capa->addLayout(fila);
  Subcuenta[Pagina] = new TEntrada(this, p,
                                   {.Name = QStringLiteral("Subcuenta%1").arg(numero), .Barra = numero,
                                    .Caracteres = QStringLiteral("0123456789"), .Field = QStringLiteral("SUBCTA"),
                                    .LongitudEdit = 12, .Obligatorio = true, .Titulo = QStringLiteral("Subcuenta"),
                                    .TituloEsp = 75});
  NuevaSubcuenta[Pagina] = new TEntrada(this, p,
                                        {.Name = QStringLiteral("NuevaSubcuenta%1").arg(numero), .Barra = numero,
                                         .Caracteres = QStringLiteral("0123456789"), .Field = QStringLiteral("CTA"),
                                         .LongitudEdit = 12, .Titulo = QStringLiteral("Nueva subcuenta"),
                                         .TituloEsp = 110});
  NoCrear[Pagina] = new TEntrada(this, p,
                                 {.Name = QStringLiteral("NoCrear%1").arg(numero), .Barra = numero,
                                  .TipoEntrada = TeCheck, .Field = QStringLiteral("NOCRE"),
                                  .Titulo = QStringLiteral("No crear subcuenta"), .TituloEsp = 120});
  fila->addWidget(Subcuenta[Pagina]);
  fila->addWidget(NuevaSubcuenta[Pagina]);
  fila->addWidget(NoCrear[Pagina]);
  fila->addStretch();
  Tabla[Pagina] = new TTabla(this, p, {.Name = QStringLiteral("Tabla%1").arg(numero), .Lineas = 16});
  QList<TColumna> columnas{{QStringLiteral("SUBCTA"), QStringLiteral("Subcuenta"), 100, Qt::AlignLeft},
                           {QStringLiteral("NOM"), QStringLiteral("Denominación"), 380, Qt::AlignLeft},
                           {QStringLiteral("CTA"), QStringLiteral("Nueva subcuenta"), 110, Qt::AlignLeft}};
  if (Pagina == kAsignadas) columnas << TColumna{QStringLiteral("GRA"), QStringLiteral("Creada"), 60, Qt::AlignCenter};
  columnas << TColumna{QStringLiteral("NOCRE"), QStringLiteral("No crear"), 60, Qt::AlignCenter};
  Tabla[Pagina]->setColumns(columnas);
  capa->addWidget(Tabla[Pagina], 1);
  // The bar is applied last because it takes pointers to the grid and to the key and focus fields,
  // which must already exist.
  Barra[Pagina]->Aplicar(
      {.Name = nombreBarra,
       .Botones = BotonesBarra({{2, QStringLiteral("Borrado*Eliminar subcuenta en el nuevo plan")}},
                               QStringLiteral("Eliminar subcuenta en el nuevo plan")),
       .Grid = Tabla[Pagina],
       .CampoClavePrimera = Subcuenta[Pagina],
       .CampoFoco = NuevaSubcuenta[Pagina],
       .Construir = true});
  // The handlers capture the page index by value, so one set of methods serves the three pages
  // long after this call has ended.
  Barra[Pagina]->OnDespuesdeLeer = [this, Pagina](QObject*) { DespuesdeLeer(Pagina); };
  Subcuenta[Pagina]->OnExit = [this, Pagina](QObject*) {
    const QString t = Subcuenta[Pagina]->Text().trimmed();
    const int digitos = ParametrosActual().DigitosPlan;
    if (!t.isEmpty() && t.size() != digitos) Subcuenta[Pagina]->setText(ExpandirCuenta(t, digitos));
  };
  NoCrear[Pagina]->OnChange = [this, Pagina](QObject*) { CambioNoCrear(Pagina); };
  NuevaSubcuenta[Pagina]->OnSalidaconCambio = [this, Pagina](QObject*) { SalidaNuevaSubcuenta(Pagina); };
}

bool TF154::event(QEvent* Evento) {
  const bool r = TFormulario::event(Evento);
  // Showing the window activates it once: a later activation repeats an
  // unfinished first pass.
  if (Evento->type() == QEvent::WindowDeactivate) FVentanaActiva = false;
  if (Evento->type() == QEvent::WindowActivate && isVisible() && !FVentanaActiva && Activada()) FormActivate();
  return r;
}

// ---- Activation ----

void TF154::PrimeraVez() { FormActivate(); }

// Once the proposal is loaded, later activations do nothing, so the user's edits are not
// overwritten by a second reading.
void TF154::FormActivate() {
  FVentanaActiva = true;
  if (PropuestaLeida) return;
  PrimeraActivacion();
}

// Checks in order the 2008 period, the plan type and the proposal itself. Without a 2008 period
// the window closes. With no plan type, or if reading the proposal fails, it stays open with
// PropuestaLeida still false, and the next activation repeats the whole pass.
void TF154::PrimeraActivacion() {
  QPointer<TF154> yo(this);
  // The first period that starts in 2008.
  Ejercicio2008.clear();
  try {
    const TConsultaAbierta q(AbrirConsulta(20, QStringLiteral("COD"), QStringLiteral("COD,INI,FIN"), 4));
    // INI holds the date as a number with the year in front: 20080101 / 10000 gives 2008. The
    // query is ordered by COD, so the first match is the one with the lowest code. A null query
    // finds nothing and ends in the notice below.
    for (q ? q->First() : void(); q && !q->Eof(); q->Next())
      if (q->FieldByName(QStringLiteral("INI"))->AsInteger() / 10000 == 2008) {
        Ejercicio2008 = Campo(q.get(), "COD");
        break;
      }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    if (yo) Close();
    return;
  }
  if (Ejercicio2008.isEmpty()) {
    MensajeAviso(QStringLiteral("No se ha creado ningún ejercicio contable en el año 2008"));
    if (yo) Close();
    return;
  }
  ExisteTipo = ParametrosActual().TipoPlan;
  if (ExisteTipo == 0) {
    MensajeAviso(QStringLiteral("Debe indicar el tipo de plan de cuentas a utilizar"),
                 QStringLiteral("en el apartado de mantenimiento de empresas"));
    return;
  }
  TPropuestaTraspaso p;
  try {
    // With no stored assignment there is nothing to delete or list, so functions 5 and 10 are
    // switched off. The key handler checks the same icons, which turns off F5 and F10 too.
    if (!HayAsignacion()) {
      Barra4->DesactivarIcono(5);
      Barra4->DesactivarIcono(10);
    }
    AbrirMensajeProceso(QStringLiteral("Leyendo subcuentas"), false);
    p = LeerPropuestaTraspaso(ParametrosActual().DigitosPlan,
                              [](const QString& t) { ActualizarMensajeProceso(t); });
    // The progress message is closed on both paths, before any notice is shown.
    CerrarMensajeProceso();
  } catch (const ErrorPrograma& e) {
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje());
    return;
  }
  if (!yo) return;
  LlenarTabla(kAsignadas, p.Asignadas);
  LlenarTabla(kRecomendadas, p.Recomendadas);
  LlenarTabla(kNoAsignadas, p.NoAsignadas);
  Cuaderno->setCurrentIndex(kAsignadas);
  // Set only after the three tables are filled. Were it left false, the next activation would
  // insert the same rows again.
  PropuestaLeida = true;
  Subcuenta[kAsignadas]->Foco();
}

// Appends the rows without emptying the table first, so it counts on being called once for each
// table. An assigned row has five values and the others four; an unset mark is inserted as an
// empty value to keep the positions. The cursor goes back to the first row before the grid is
// refreshed.
void TF154::LlenarTabla(int Pagina, const QList<TFilaTraspaso>& Filas) {
  TClientDataSet* d = Fichero[Pagina];
  if (!d) return;
  for (const TFilaTraspaso& f : Filas) {
    QStringList v{f.Subcuenta, f.Nombre, f.Cuenta};
    if (Pagina == kAsignadas) v << (f.Creada ? QStringLiteral("*") : QString());
    v << (f.NoCrear ? QStringLiteral("*") : QString());
    InsertarRegistroConsulta(d, v.join(kSeparador));
  }
  d->First();
  Barra[Pagina]->ActualizarGrid();
}

// Rebuilt from the tables on each call, so new codes and marks typed since loading are included.
TPropuestaTraspaso TF154::Propuesta() const {
  return TPropuestaTraspaso{Filas(Fichero[kAsignadas]), Filas(Fichero[kRecomendadas]), Filas(Fichero[kNoAsignadas])};
}

// ---- A page's row ----

void TF154::DespuesdeLeer(int Pagina) {
  // Rows are never added: a code that is not in the table is refused.
  if (!Barra[Pagina]->Insertar) return;
  QPointer<TF154> yo(this);
  // The bar is reset before the code is blanked, and the window is tested in between because the
  // reset may run other handlers.
  Barra[Pagina]->Inicializar(false, false);
  if (!yo) return;
  Subcuenta[Pagina]->setText(QString());
  Subcuenta[Pagina]->Foco();
}

void TF154::CambioNoCrear(int Pagina) {
  const QString codigo = Subcuenta[Pagina]->Text().trimmed();
  // Reading a row also changes the check box and fires this handler. Without the EstaLeyendo test,
  // loading a row would write half-loaded fields back into the table.
  if (codigo.isEmpty() || Barra[Pagina]->EstaLeyendo()) return;
  const bool marcada = NoCrear[Pagina]->Text().trimmed() == QLatin1String("*");
  // A subaccount that is not to be created keeps no new code, so marking the box clears it. The
  // code is cleared before the write, which therefore stores "*" and an empty CTA. Clearing the
  // mark stores an empty NOCRE and whatever code the field then holds.
  if (marcada) NuevaSubcuenta[Pagina]->setText(QString());
  ModificarCampos(Fichero[Pagina], codigo, QStringLiteral("NOCRE,CTA"),
                  (marcada ? QStringLiteral("*") : QString()) + kSeparador + NuevaSubcuenta[Pagina]->Text().trimmed());
  Barra[Pagina]->ActualizarGrid();
}

// Takes the new code just typed through four steps: expand it to the plan's length, warn if
// another row already has it, store it in the row, and move to the next row still to be assigned.
// An empty code is stored as well, which removes the assignment, and the user then stays on the
// row.
void TF154::SalidaNuevaSubcuenta(int Pagina) {
  QPointer<TF154> yo(this);
  const QString codigo = Subcuenta[Pagina]->Text().trimmed();
  if (codigo.isEmpty()) return;
  const int digitos = ParametrosActual().DigitosPlan;
  QString nueva = NuevaSubcuenta[Pagina]->Text().trimmed();
  if (!nueva.isEmpty() && nueva.size() != digitos) {
    nueva = ExpandirCuenta(nueva, digitos);
    NuevaSubcuenta[Pagina]->setText(nueva);
  }
  if (!nueva.isEmpty()) {
    // Another row given the same code, in the last table that has one.
    QString otra;
    // All three tables are searched, since a code may be repeated on another page. The break
    // leaves only the inner loop, so a match in a later table replaces an earlier one. The row
    // being edited is skipped by its own code. Sharing a code is allowed once the user confirms
    // it.
    for (TClientDataSet* d : Fichero) {
      if (!d) continue;
      for (d->First(); !d->Eof(); d->Next())
        if (Campo(d, "CTA") == nueva && Campo(d, "SUBCTA") != codigo) {
          otra = Campo(d, "SUBCTA");
          break;
        }
    }
    if (!otra.isEmpty() &&
        !Confirmar(QStringLiteral("La subcuenta indicada ha sido asignada también a la subcuenta ") + otra,
                   QStringLiteral("Confirme si desea indicar esa subcuenta"), false)) {
      if (!yo) return;
      // A refusal clears the field and returns before the write below, so the new code never
      // reaches the table.
      NuevaSubcuenta[Pagina]->setText(QString());
      NuevaSubcuenta[Pagina]->Foco();
      return;
    }
    if (!yo) return;
  }
  // The row is found by its key, codigo, because the search above has moved the table's cursor.
  ModificarCampos(Fichero[Pagina], codigo, QStringLiteral("CTA"), nueva);
  Barra[Pagina]->ActualizarGrid();
  if (nueva.isEmpty()) return;
  // On to the first row of the page that has no new code yet.
  TClientDataSet* d = Fichero[Pagina];
  QString siguiente;
  // The search starts at the top and not after the current row, so a gap left higher up is filled
  // first.
  for (d->First(); !d->Eof(); d->Next())
    if (Campo(d, "CTA").isEmpty()) {
      siguiente = Campo(d, "SUBCTA");
      break;
    }
  // Every row of the page has a code: the bar goes back to its initial state and the key field
  // waits for a row to correct.
  if (siguiente.isEmpty()) {
    Barra[Pagina]->Inicializar(false, false);
    if (!yo) return;
    Subcuenta[Pagina]->setText(QString());
    NuevaSubcuenta[Pagina]->setText(QString());
    Subcuenta[Pagina]->Foco();
    return;
  }
  Subcuenta[Pagina]->setText(siguiente);
  // Leaving the key field is done by code, so the bar reads the row as if the user had typed its
  // subaccount.
  Barra[Pagina]->SalidaCampoClave(1, Barra[Pagina]);
  if (!yo) return;
  NuevaSubcuenta[Pagina]->Foco();
}

// ---- The functions below the pages ----

void TF154::Barra4Funcion(int Funcion) {
  switch (Funcion) {
    case 1: CrearNuevoPlanCuentas(); break;
    case 5: EliminarAsignacion(); break;
    case 10: ListarAsignacion(); break;
    default: break;
  }
}

// Asks before going on if some subaccounts have no new code, then creates the plan, and finally
// offers groups 8 and 9. The proposal is copied from the tables before the first question, and
// that same copy is both checked and written.
void TF154::CrearNuevoPlanCuentas() {
  QPointer<TF154> yo(this);
  if (!PropuestaLeida) return;
  const TPropuestaTraspaso p = Propuesta();
  if (HaySubcuentasSinAsignar(p) && !Confirmar(QStringLiteral("Existen subcuentas no asignadas al nuevo plan"),
                                               QStringLiteral("Confirme que desea continuar"), false))
    return;
  if (!yo) return;
  // A refused run leaves nothing written: the user is told and may retry.
  if (!LeerConProcesoLedger(
          QStringLiteral("Generando plan de cuentas"),
          [&p] { CrearNuevoPlan(p, [](const QString& t) { ActualizarMensajeProceso(t); }); }, false))
    return;
  if (!yo) return;
  // Groups 8 and 9 are offered only for plan type 2, as read during activation. Answering no still
  // leads to the final notice and closes the window. If their creation fails, the method stops
  // with the window open, but the plan of the previous step has already been generated.
  if (ExisteTipo == 2 && Confirmar(QStringLiteral("Confirme si desea crear los grupos 8 y 9"), QString(), true)) {
    if (!yo) return;
    const auto crear = [] {
      const TParametrosActual& par = ParametrosActual();
      CrearGrupos8y9(par.DigitosPlan, par.DigitosAuxiliar, [](const QString& t) { ActualizarMensajeProceso(t); });
    };
    if (!LeerConProcesoLedger(QStringLiteral("Creando grupos 8 y 9"), crear, false)) return;
  }
  if (!yo) return;
  MensajeAviso(QStringLiteral("Se ha grabado la tabla de asignación y generado el nuevo plan de cuentas"));
  if (yo) Close();
}

// Nothing is deleted without a confirmation. The window closes afterwards because its pages still
// show the proposal read before the deletion; opening the screen again reads a new one.
void TF154::EliminarAsignacion() {
  QPointer<TF154> yo(this);
  if (!Confirmar(QStringLiteral("Confirme que desea eliminar la asignación de cuentas realizada"), QString(), false))
    return;
  if (!yo) return;
  if (!LeerConProcesoLedger(QStringLiteral("Eliminando asignación de cuentas"), [] { BorrarAsignacion(); }, false))
    return;
  MensajeAviso(QStringLiteral("Se ha borrado la asignación"));
  if (yo) Close();
}

void TF154::ListarAsignacion() {
  try {
    Informe1->Inicializar();
    // Rows marked not to be created are left out. Both the empty string and null count as
    // unmarked, so rows stored either way are listed.
    Informe1->Filtrado = TCadenaFiltro("(NOCRE='' OR NOCRE IS NULL)"_sql);
    Informe1->Listar(1, QStringLiteral("SUBCTA"));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
