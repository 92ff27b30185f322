#pragma once
// The run of the official books of one period: what is ticked, the order
// of the steps (each writes one page file of the books' working folder),
// the journal's steps (the renumbering, the detailed and the summarised
// journal), the joining into the paper document or the two electronic
// files for the companies register, and what the user is told.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "filing/data/PaginasLibros.h"

// A run: the pages' state with the ticks of the screen.
struct TLibrosOficiales : TPaginasLibros {
  QString RutaTemporal;  // the program's local temporary folder
  QString RutaLibros;    // folder of the electronic books
  int Nivel = 3;         // summarised journal: 1 group to 4 subaccount
  // Files of RutaPDF that could not be deleted when the run started:
  // never joined.
  QStringList NoBorrados;
  bool Renumerar = false;
  bool PortadaGeneral = false, PortadaDiario = false, ResumenDiario = false;
  bool DiarioResumido = false;
  bool PortadaInventario = false, ResumenInventario = false;
  bool BalanceSumasySaldos = false, BalancesTrimestrales = false;
  bool BalanceSituacion = false, PerdidasyGanancias = false, CambiosPatrimonio = false, FlujosEfectivo = false;

  // The journal is asked for: a journal ticked.
  bool DiarioPedido() const { return DiarioDetallado || DiarioResumido; }
  // The inventory book is asked for: a trial balance or a statement ticked.
  bool InventarioPedido() const {
    return BalanceSumasySaldos || BalancesTrimestrales || BalanceSituacion || PerdidasyGanancias ||
           CambiosPatrimonio || FlujosEfectivo;
  }
};

// ---- Order of the steps ----

using TPasoLibrosOficiales = std::function<bool(TLibrosOficiales&)>;

enum class TCondicionLibros { Siempre, Papel, Normal };
struct TFilaLibros {
  int Orden = 0;
  QString Marca;  // the tick field
  bool TLibrosOficiales::*Campo = nullptr;
  TCondicionLibros Condicion = TCondicionLibros::Siempre;
  QStringList Ficheros;  // the page files it writes ("LIBROB20")
};
// The 14 rows, in the order they run.
const QList<TFilaLibros>& TablaLibrosOficiales();
// The names of the steps a row runs for the run, in order (none when its
// tick or its condition does not hold): the statements by format
// ("GenerarBalancePyme", "GenerarPatrimonioAbreviadoA" then "...B").
QStringList PasosFilaLibros(const TLibrosOficiales& L, const TFilaLibros& Fila);

// The step of a name ("RenumerarAsientos", "GenerarDiarioDetallado",
// "GenerarPortadaGeneral" ...); ReiniciarPasosLibros brings back the
// program's own steps. A name with none registered does nothing.
void RegistrarPasoLibros(const QString& Paso, TPasoLibrosOficiales Funcion);
void ReiniciarPasosLibros();
bool ExistePasoLibros(const QString& Paso);
// Every row in order until a step reports a cancel; true when one did.
bool EjecutarPasosLibros(TLibrosOficiales& L);

// ---- The journal's steps (true when cancelled) ----

// The period's entries renumbered ("Renumerando asiento ..."); an engine
// error leaves every number as it was and shows the engine's text.
bool RenumerarAsientos(TLibrosOficiales& L);
// The year's numbered lines by entry number into LIBROB20.PDF.
bool GenerarDiarioDetallado(TLibrosOficiales& L);
// The working table 48 rebuilt from the year's lines at Nivel (a cancel
// per line leaves no listing), listed by year and month into LIBROB30.PDF.
bool GenerarDiarioResumido(TLibrosOficiales& L);

// The design lines of the two journal listings.
QStringList DisenoDiarioDetallado();
QStringList DisenoDiarioResumido();

// ---- Joining and the run ----

// The electronic books' names: "DIARIO_" or "INVENTARIO_" + company +
// "_" + period + ".PDF"; empty when that is not a plain file name.
QString NombreLibroElectronico(bool Diario, const QString& Periodo);
// The part files of the working folder matching Prefijo ("LIBROB", empty
// for every part), but the joined document, in case-folded name order.
QStringList PartesLibros(const QString& RutaPDF, const QString& Prefijo);
// The books joined: on paper every part into LIBROS.PDF (nothing when the
// run wrote no page); electronic, the journal's parts into the journal
// file and the inventory's into the inventory file of RutaLibros. The
// files written, in that order.
QStringList UnirLibrosPDF(TLibrosOficiales& L);
// The electronic message's lines for the files written ("Ficheros
// generados: ..."); empty when none.
QStringList MensajeLibrosGenerados(const TLibrosOficiales& L, const QStringList& Escritos);

// The generation (function 1 of the screen): the checks, the reminder,
// the progress window, the steps, the joining and what the user gets.
// True when it reached its end without a cancel.
bool GenerarLibrosOficiales(TLibrosOficiales& L);
