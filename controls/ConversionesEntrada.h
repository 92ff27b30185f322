#pragma once
// The kinds of value of the typed input field and the conversions between
// the text typed into it, the text it shows and the value it keeps. Pure
// functions of the text, the kind, the field's options, the program's
// separators and today's date.

#include <QChar>
#include <QString>

enum TEntradaTipo {
  Texto,
  Entero,
  Numero,
  Contrasena,
  Fecha,
  Hora,
  AnoMes,
  MesDia,
  EnteroLargo,
  Importe,
  NumeroCorto,
  NIF,
  Cientifico
};
enum TTipoEntrada { TeEdit, TeOpciones, TeCheck, TeFechaCalendar };
enum TTamano { TaNormal, TaGrande, TaPequeno, TaSuperpequeno };
// Scoped: Izquierda is also a text routine.
enum class TTituloPos { Izquierda, Arriba };
enum ColoresEtiqueta { aeNormal, ceRojo, ceVerde, ceNegro, ceGris };
enum SalidasFecha { TeNormal, TeCorta, TeLarga };
enum TMonedaEntrada { MEPesetas, MEEuros };

struct TOpcionesConversion {
  TEntradaTipo Tipo = Texto;
  SalidasFecha SalidaFecha = TeNormal;
  TMonedaEntrada Moneda = MEPesetas;
  bool Ceros = false;
  bool ValorCero = false;
  int LongitudEdit = 10;
  QChar SeparadorDecimal = QLatin1Char(',');
  QChar SeparadorMiles = QLatin1Char('.');
  QChar SeparadorFecha = QLatin1Char('/');
  int Hoy = 0;  // yyyymmdd
};

// The options with the program's separators and today's date.
TOpcionesConversion OpcionesConversionActuales();

struct TResultadoConversion {
  QString Mostrado;  // the text the field shows afterwards
  double V = 0;      // numbers and amounts
  int Vf = 0;        // dates, hours, year-months, month-days
  QString Mensaje;   // the refusal shown to the user; empty when accepted
  bool Rechazado = false;  // the field empties and takes the focus back
  bool Conservar = false;  // refused, but the text stays in the field
};

// The conversion on leaving of a text that is not empty (texts, passwords
// and tax ids come back as given: the tax id check asks the user).
TResultadoConversion ConvertirTexto(const QString& Cadena, const TOpcionesConversion& Opciones);

// The bare text for typing of a value (empty when it is 0).
QString TextoParaTeclear(TEntradaTipo Tipo, double V, int Vf);

// The integer a text spells; 0 when empty, not an integer or out of the
// 32-bit range.
int EnteroDeTexto(const QString& Texto);
// The text of an integer field's value: empty for 0 (or for -1 with
// ValorCero), zero-padded to Longitud with Ceros.
QString TextoDeEntero(int Valor, bool Ceros, bool ValorCero, int Longitud);

// The text a Cientifico value is written back from; see the field.
QString TextoCientificoDeValor(double V, QChar SeparadorDecimal);
