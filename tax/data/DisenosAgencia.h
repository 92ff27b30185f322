#pragma once
// Every record design of the program's files for the tax agency, with the
// length each one states, so that one check walks them all.

#include <initializer_list>
#include <vector>

#include "common/DisenoRegistro.h"

// A design built once, on its first use.
template <TDiseno (*Construir)()>
const TDiseno& DisenoUnaVez() {
  static const TDiseno d = Construir();
  return d;
}

// The two designs of a switch, each built once.
template <TDiseno (*Construir)(bool)>
const TDiseno& DisenoDeOpcion(bool Opcion) {
  static const TDiseno no = Construir(false);
  static const TDiseno si = Construir(true);
  return Opcion ? si : no;
}

std::vector<const TDiseno*> DisenosRegistrados();

// A design written as a table of rows: the fields in their order, without
// positions (each starts where the one before ends). A row is one field or
// a run of fields that several designs share.
using TFilas = std::vector<TCampoDiseno>;

struct TFilaDiseno {
  TFilas Campos;
  TFilaDiseno(TCampoDiseno Campo) { Campos.push_back(std::move(Campo)); }
  TFilaDiseno(TFilas Grupo) : Campos(std::move(Grupo)) {}
};

// The rows as one run of fields.
TFilas Filas(std::initializer_list<TFilaDiseno> Grupo);

// Appends the rows from Posicion; the position after the last.
int AnadirFilas(std::vector<TCampoDiseno>& Campos, int Posicion, std::initializer_list<TFilaDiseno> Filas);

// The design Nombre of Longitud characters, its fields the rows from
// position 1, with its fixed tags.
TDiseno DisenoDeFilas(const QString& Nombre, int Longitud, std::initializer_list<TFilaDiseno> Filas,
                      std::vector<std::pair<int, QString>> Etiquetas = {});

// The rows' fields, as the Campo... builders make them but for the position.
TCampoDiseno FilaTexto(int Ancho, const QString& Contenido, int Tipo, TLectorCampo Valor);
TCampoDiseno FilaEntero(int Ancho, const QString& Contenido, TLectorCampo Valor);
TCampoDiseno FilaImporte(int Enteros, int Decimales, const QString& Contenido, TLectorCampo Valor);
TCampoDiseno FilaImporteSigno(int Enteros, int Decimales, QChar Signo, const QString& Contenido, TLectorCampo Valor);
TCampoDiseno FilaPorcentaje(const QString& Contenido, TLectorCampo Valor);
TCampoDiseno FilaDecimales(int Enteros, int Decimales, const QString& Contenido, TLectorCampo Valor);
TCampoDiseno FilaMarca(int Ancho, const QString& Contenido, TLectorCampo Valor);
TCampoDiseno FilaBlancos(int Ancho);
TCampoDiseno FilaLiteral(const QString& Literal);
TCampoDiseno FilaFechaFirma(const QString& Contenido, TLectorCampo Valor);
TCampoDiseno FilaFechaDMA(const QString& Contenido, TLectorCampo Valor);

// The run of fields that Anadir appends (a builder of the form
// int Anadir(Campos, Posicion)), as rows.
template <typename F>
TFilas FilasDe(F Anadir) {
  TFilas c;
  Anadir(c, 1);
  return c;
}

// A getter of the member Campo of a record of type R.
template <typename R, typename T>
TLectorCampo Miembro(T R::*Campo) {
  return LeerDe<R>([Campo](const R& r) { return r.*Campo; });
}
