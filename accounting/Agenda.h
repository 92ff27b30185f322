#pragma once
// The agenda's events, apart from their drawing: the due dates of the tax
// calendar (system file 923, kind 1) that the company's filing regime
// shows, and the personal notes of company file 144, each placed on its
// date at 09:00 and every 15 minutes after the one before; the notes
// added, changed and deleted in file 144; and the lines of a printed
// range. The event store and the editables table are in-memory datasets
// the screen and its calendar read.

#include <QList>
#include <QString>

class TClientDataSet;

// Kinds of event (the editables' TIPEVE): due dates by their return family
// (file 923's MOD), and personal notes.
enum TTipoEventoAgenda { teIRPF = 1, teIVA = 2, teOtros = 3, teNota = 4 };

// The label colours of the four kinds, as the system's integers ($00BBGGRR).
constexpr quint32 kColorAgendaIRPF = (244u << 16) | (166u << 8) | 196u;   // RGB (196,166,244)
constexpr quint32 kColorAgendaIVA = (157u << 16) | (157u << 8) | 255u;    // RGB (255,157,157)
constexpr quint32 kColorAgendaOtros = (135u << 16) | (249u << 8) | 252u;  // RGB (252,249,135)
constexpr quint32 kColorAgendaNotas = (255u << 16) | (225u << 8) | 164u;  // RGB (164,225,255)
quint32 ColorTipoEventoAgenda(int Tipo);

// Whether a due date of regime kind Tipo (file 923's TIPO) is shown to a
// company that files monthly or quarterly (with or without the monthly
// refund regime).
bool TipoRegimenVisible(int Tipo, bool ModelosMensuales, bool DevolucionMensual);
// The first day of the month three months before Hoy's month (yyyymmdd):
// notes starting earlier are not loaded.
int LimiteNotasAgenda(int Hoy);
// The start (minutes) of the next event placed on a date whose last event
// started at Anterior (0 for none): 540, else 15 minutes later, a time
// above 1439 becoming 1430.
int SiguienteHoraAgenda(int Anterior);

// A yyyymmdd date and a count of minutes as the system's date-time (days
// since 30/12/1899 and the fraction of the day); date 0 gives 0.
double FechaHora(int Fecha, int Minutos);
int FechaDeFechaHora(double FechaHora);
int MinutosDeFechaHora(double FechaHora);

// The note exchanged between the agenda and its note dialog.
struct RNota {
  int IdEvento = 0;  // 0 for a new note
  int Fecha = 0;     // yyyymmdd
  int Hora = 0;
  int CodigoFichero144 = 0;
  int TipoEvento = 0;
  QString Titulo;
  QString Descripcion;  // rich text as the memo keeps it (HTML)
  int Accion = 0;       // the dialog's answer: 0 none, 1 save, 2 delete
  int Fecha1 = 0, Fecha2 = 0, Entero1 = 0, Entero2 = 0;
  bool AccesoFicha = false;
};
void LimpiarNota(RNota& Nota);

// One event of the store, as the calendar shows it.
struct TEventoAgenda {
  int ID = 0;
  QString Titulo;   // caption
  QString Mensaje;  // message (a note's description)
  QString Lugar;
  int Fecha = 0;    // start date yyyymmdd
  int Minutos = 0;  // start time
  quint32 Color = 0;
  int Tipo = 0;     // TTipoEventoAgenda; 0 without an editables line
  bool NoEditable = false;
  int CodigoNota = 0;  // file 144's COD of a note
};

class TAgenda {
 public:
  TAgenda();
  ~TAgenda();
  TAgenda(const TAgenda&) = delete;
  TAgenda& operator=(const TAgenda&) = delete;

  // FicEvento_280, the event store, and FicEventosEditables_280, one line
  // per event shown keyed by its ID.
  TClientDataSet* FicEventos = nullptr;
  TClientDataSet* FicEventosEditables = nullptr;

  // Empties the store and loads the kinds ticked (nothing, and no progress
  // window, with none). False when the user cancelled the progress window;
  // the events loaded so far stay.
  bool CargarAgenda(bool IRPF, bool IVA, bool Otros, bool Notas);
  void Vaciar();

  // The events in storage order, those of one date, and one by ID.
  QList<TEventoAgenda> Eventos() const;
  QList<TEventoAgenda> EventosDia(int Fecha) const;
  bool Evento(int ID, TEventoAgenda& Evento) const;

  // A new note on Nota.Fecha with its title and description: an event
  // after the date's last one and a record of file 144 with the next free
  // code. The event's ID (0 when the record could not be written; the
  // event is then removed again). Engine errors reach the caller.
  int AnadirNota(const RNota& Nota);
  // The event's caption and message and the record's TIT and DES.
  void ModificarNota(const RNota& Nota);
  // The event and, when CodigoFichero144 is not 0, its record of file 144.
  void EliminarNota(const RNota& Nota);

  // FicImpresion_280, the print table of a range, created open; the caller
  // frees it.
  static TClientDataSet* CrearTablaImpresion();
  // Adds a line per event of the store that starts within Inicio..Fin
  // (both included) and has an editables line, with the progress window
  // "Cargando Datos..." showing each. False when the user cancelled.
  bool RellenarImpresion(TClientDataSet* Impresion, int Inicio, int Fin) const;

 private:
  int NuevoEvento(const TEventoAgenda& Evento);
  void AnadirEditable(int ID, bool NoEditable, int CodigoNota, int Tipo);
  int FUltimoId = 0;
};
