#pragma once
// Fixed-width records for the tax agency and the banks, built from tables.
//
// A design is a table of fields: position, width, form, the name of its
// content and a getter that reads the value from the record. The line is
// the fields side by side; every field is formatted by the field routines
// (NormalizarTexto, EnteroATexto, NormalizarImporte...), never by hand. A
// value that does not fit its field refuses the line: the caller gets the
// refusal, naming the field and the record, and writes no file.

#include <QString>
#include <QStringList>

#include "common/CodigosPagina.h"
#include <functional>
#include <utility>
#include <vector>

enum class TFormaCampo {
  Texto,         // text of kind Tipo cut or padded to the width
  Entero,        // digits zero-padded to the width
  Importe,       // Enteros integer digits ("N" first when negative), Decimales digits
  ImporteSigno,  // as Importe with a sign place always there (Signo when 0 or more)
  Porcentaje,    // 3 integer digits and 2 decimals
  Decimales,     // integer part in Enteros digits and Decimales decimals, cut
  Blancos,       // blanks
  Literal,       // the fixed text of the table
  Marca,         // a flag the getter gives, exactly as wide as the field
  FechaFirma,    // day, Spanish month name (kind 6, width 10), year
  FechaDMA       // day, month and year in 2, 2 and 4 digits; 0 is "00000000"
};

// What a getter hands back: a text, a number, or blanks for the field.
struct TValorCampo {
  QString Texto;
  double Numero = 0.0;
  bool EnBlanco = false;

  TValorCampo() = default;
  TValorCampo(const QString& texto) : Texto(texto) {}
  TValorCampo(const char* texto) : Texto(QString::fromUtf8(texto)) {}
  TValorCampo(double numero) : Numero(numero) {}
  TValorCampo(int numero) : Numero(numero) {}
  TValorCampo(qint64 numero) : Numero(static_cast<double>(numero)) {}
  static TValorCampo Blancos() {
    TValorCampo v;
    v.EnBlanco = true;
    return v;
  }
};

// Getters read a record of the design's own type, handed as a pointer.
using TLectorCampo = std::function<TValorCampo(const void* Registro)>;

struct TCampoDiseno {
  int Posicion = 0;  // from 1
  int Ancho = 0;
  TFormaCampo Forma = TFormaCampo::Blancos;
  QString Contenido;  // the name the field is known by in messages
  int Tipo = 0;       // text kind
  int Decimales = 0;
  QChar Signo = QLatin1Char('0');  // sign of 0 or more (ImporteSigno)
  QString Literal;
  TLectorCampo Valor;
};

struct TDiseno {
  QString Nombre;    // the record, as messages name it
  int Longitud = 0;  // characters of the whole record
  std::vector<TCampoDiseno> Campos;
  // Fixed tags and where they stand (position from 1).
  std::vector<std::pair<int, QString>> Etiquetas;
  // The code page the file is written in: a character it cannot hold
  // refuses the record.
  TCodigoPagina Pagina = TCodigoPagina::Iso88591;
  // Whether the file ends with no line break after its last line.
  bool SinSaltoFinal = false;

  // The field that holds the position (from 1); null outside the record.
  const TCampoDiseno* CampoEnPosicion(int Posicion) const;
};

// The line of the record by the design. A value that does not fit its field
// (digits beyond the width, a character the code page cannot hold, a letter
// of a text that its kind cannot write even as a plain letter, a text that
// would come out blank) adds a refusal to Rechazos, naming the field and the
// record; the line is then not to be written.
QString ConstruirLinea(const TDiseno& Diseno, const void* Registro, QStringList& Rechazos);

template <typename R>
QString ConstruirLinea(const TDiseno& Diseno, const R& Registro, QStringList& Rechazos) {
  return ConstruirLinea(Diseno, static_cast<const void*>(&Registro), Rechazos);
}

// The faults of a design's table: fields not contiguous from position 1,
// the stated length not reached or passed, a tag not at its position. Empty
// when it is sound.
QStringList ComprobarDiseno(const TDiseno& Diseno);

// Appends Campo to a table being built; the position after it (where the
// next field starts).
int AnadirCampo(std::vector<TCampoDiseno>& Campos, TCampoDiseno Campo);

// Builders of the table rows. Each takes the field's position and width
// first, then its content name; the getter takes the record of type R.
template <typename R, typename F>
TLectorCampo LeerDe(F f) {
  return [f](const void* registro) { return TValorCampo(f(*static_cast<const R*>(registro))); };
}

TCampoDiseno CampoTexto(int Posicion, int Ancho, const QString& Contenido, int Tipo, TLectorCampo Valor);
TCampoDiseno CampoEntero(int Posicion, int Ancho, const QString& Contenido, TLectorCampo Valor);
// I(a,d): Ancho is a + d.
TCampoDiseno CampoImporte(int Posicion, int Enteros, int Decimales, const QString& Contenido,
                    TLectorCampo Valor);
// S(a,d,p): Ancho is a + d.
TCampoDiseno CampoImporteSigno(int Posicion, int Enteros, int Decimales, QChar Signo,
                         const QString& Contenido, TLectorCampo Valor);
TCampoDiseno CampoPorcentaje(int Posicion, const QString& Contenido, TLectorCampo Valor);
TCampoDiseno CampoDecimales(int Posicion, int Enteros, int Decimales, const QString& Contenido,
                      TLectorCampo Valor);
TCampoDiseno CampoBlancos(int Posicion, int Ancho);
TCampoDiseno CampoLiteral(int Posicion, const QString& Literal);
TCampoDiseno CampoMarca(int Posicion, int Ancho, const QString& Contenido, TLectorCampo Valor);
TCampoDiseno CampoFechaFirma(int Posicion, const QString& Contenido, TLectorCampo Valor);
TCampoDiseno CampoFechaDMA(int Posicion, const QString& Contenido, TLectorCampo Valor);
