#pragma once
// The program-wide table of named report values, which the spreadsheet
// output of a listing fills with the row being written (CampoInforme reads
// it), and the mail of documents with several named attachments, through
// the program's mail dialog or straight to the mail relay.

#include <QList>
#include <QString>
#include <QVariant>

// Slots 1 to 50.
constexpr int kMaximoValoresInforme = 50;

struct TTablaValoresInforme {
  int NumeroValoresInforme = 0;
  QString NombresInforme[kMaximoValoresInforme + 1];
  QVariant ValoresInforme[kMaximoValoresInforme + 1];
};

// The table; LimpiarValoresInforme empties it (a new company, a test).
TTablaValoresInforme& TablaValoresInforme();
void LimpiarValoresInforme();

// The value of the first slot in use whose name is Nombre (case counts);
// the integer 0 when none is.
void ValorInforme(const QString& Nombre, QVariant& Valor);
QVariant ValorInforme(const QString& Nombre);

struct TAdjuntoCorreo {
  QString Ruta;
  QString Nombre;  // the name the recipient sees; empty: the file's own
};

// The attachments of two ";"-lists taken in step: each path with the name
// in the same place, an empty name when the names run out before the
// last path (the last path takes what is left of the names).
QList<TAdjuntoCorreo> PartirAdjuntosCorreo(const QString& Nombres, const QString& Adjuntos);

// A message with the attachments of Adjuntos (named by Nombres) and the
// copied recipients of Copia. Enviar true: sent at once through the mail
// relay; true when it was sent. Enviar false: the program's mail dialog
// opens with the message and it is sent when the user sends it; true once
// the dialog was offered, whatever the user chose.
bool EnviarCorreoOutlook(const QString& Asunto, const QString& Mensaje, const QString& Nombres,
                         const QString& Adjuntos, const QString& Para, const QString& Copia, bool Enviar);
