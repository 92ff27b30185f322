/*
 * Holds one program-wide table of named values, searched by name, and sends mail with several
 * attachments. A lookup reads the same static table that callers fill through TablaValoresInforme,
 * so values last until overwritten or cleared. The mail function first splits its paired lists,
 * then either sends at once or passes through the dialog.
 */
#include "listings/data/FuncionesOffice.h"

#include "app/EnvioCorreo.h"

TTablaValoresInforme& TablaValoresInforme() {
  static TTablaValoresInforme t;
  return t;
}

void LimpiarValoresInforme() { TablaValoresInforme() = TTablaValoresInforme(); }

void ValorInforme(const QString& Nombre, QVariant& Valor) {
  const TTablaValoresInforme& t = TablaValoresInforme();
  // A count outside 0 to 50 is clamped, so the loop stays inside the arrays: 60 searches slots 1
  // to 50. Slot 0 is not searched.
  const int n = qBound(0, t.NumeroValoresInforme, kMaximoValoresInforme);
  for (int i = 1; i <= n; ++i)
    if (t.NombresInforme[i] == Nombre) {
      Valor = t.ValoresInforme[i];
      return;
    }
  Valor = 0;
}

QVariant ValorInforme(const QString& Nombre) {
  QVariant v;
  ValorInforme(Nombre, v);
  return v;
}

// With paths "a;b;c" and names "x;y", a gets x, b gets an empty name because no separator is left,
// and c takes y. A trailing ";" in the paths adds no empty attachment.
QList<TAdjuntoCorreo> PartirAdjuntosCorreo(const QString& Nombres, const QString& Adjuntos) {
  QList<TAdjuntoCorreo> r;
  QString nombres = Nombres;
  QString adjuntos = Adjuntos;
  while (!adjuntos.isEmpty()) {
    const int p = adjuntos.indexOf(QLatin1Char(';'));
    if (p < 0) {
      r.append({adjuntos, nombres});
      break;
    }
    const int q = nombres.indexOf(QLatin1Char(';'));
    r.append({adjuntos.left(p), q < 0 ? QString() : nombres.left(q)});
    adjuntos = adjuntos.mid(p + 1);
    if (q >= 0) nombres = nombres.mid(q + 1);
  }
  return r;
}

bool EnviarCorreoOutlook(const QString& Asunto, const QString& Mensaje, const QString& Nombres,
                         const QString& Adjuntos, const QString& Para, const QString& Copia, bool Enviar) {
  QStringList rutas;
  QStringList nombres;
  for (const TAdjuntoCorreo& a : PartirAdjuntosCorreo(Nombres, Adjuntos)) {
    rutas << a.Ruta;
    nombres << a.Nombre;
  }
  // The sending call returns true on failure, hence the negation.
  if (Enviar) return !EnviarCorreoAdjuntos(Para, Copia, Asunto, Mensaje, rutas, nombres);
  // The message is left to the user in the mail dialog, as a message
  // opened for review; it goes when the user sends it.
  TDatosDialogoCorreo d;
  d.Destinatarios = Para;
  d.Asunto = Asunto;
  d.Cuerpo = Mensaje;
  // The dialog receives just the first path, empty when there are none; the send below still uses
  // the full lists.
  d.Adjunto = rutas.value(0);
  if (MostrarDialogoCorreo(d)) EnviarCorreoAdjuntos(d.Destinatarios, Copia, d.Asunto, d.Cuerpo, rutas, nombres);
  return true;
}
