#pragma once
// The columns of the company's lists that fill the corporate-tax record's
// series, one row of a list being one row of its series: one table per
// list, read by every year's file.

#include <QString>
#include <span>

#include "corptax/data/ModelosPDFSociedades.h"

class TDataSet;

// A column and the series it fills: a text, an amount or a mark (the
// text Si when the column holds "*", No otherwise).
struct TColumnaLista200 {
  const char* Campo;
  TSerie200<QString> RegistroModelo200::*Texto = nullptr;
  TSerie200<double> RegistroModelo200::*Importe = nullptr;
  const char* Si = nullptr;
  const char* No = nullptr;
};

constexpr TColumnaLista200 TextoLista200(const char* Campo, TSerie200<QString> RegistroModelo200::*Serie) {
  return {Campo, Serie, nullptr};
}
constexpr TColumnaLista200 ImporteLista200(const char* Campo, TSerie200<double> RegistroModelo200::*Serie) {
  return {Campo, nullptr, Serie};
}
constexpr TColumnaLista200 MarcaLista200(const char* Campo, TSerie200<QString> RegistroModelo200::*Serie,
                                         const char* Si, const char* No) {
  return {Campo, Serie, nullptr, Si, No};
}

// Fills row Fila of every column's series from the data set's current row:
// texts as stored, or trimmed when Recortar, amounts as they are, marks
// from the trimmed text.
void CopiarColumnas200(const TDataSet& Datos, std::span<const TColumnaLista200> Columnas, int Fila, bool Recortar,
                       RegistroModelo200& Registro);

// The kind of a security held (TIP): 1 to 3 as A to C, any other a blank.
void CopiarTipoValor200(const TDataSet& Datos, int Fila, RegistroModelo200& Registro);

// The coded columns of a related-party operation: the relation (TIPVIN 1
// to 12 as a to l), the operation (TIPOPE), income or payment (INGPAG 1 as
// I, 2 as P) and the valuation method (METVAL 1 to 5 as 1A, 1B, 1C, 2A,
// 2B); empty out of range.
void CopiarCodigosVinculada200(const TDataSet& Datos, int Fila, RegistroModelo200& Registro);

// Page 2: the directors, the holdings and the partners.
inline constexpr TColumnaLista200 kColumnasAdministradores200[] = {
    TextoLista200("NIF", &RegistroModelo200::Tabla1NIF),
    MarcaLista200("PERJUR", &RegistroModelo200::Tabla1FJ, "J", "F"),
    TextoLista200("ADMNOR", &RegistroModelo200::Tabla1Repres),
    TextoLista200("NOMCOM", &RegistroModelo200::Tabla1Nombre),
};
inline constexpr TColumnaLista200 kColumnasParticipaciones200[] = {
    TextoLista200("NIF", &RegistroModelo200::Tabla2NIF),
    TextoLista200("NOM", &RegistroModelo200::Tabla2Nombre),
    TextoLista200("PRO", &RegistroModelo200::Tabla2Provincia),
    ImporteLista200("NOMIN", &RegistroModelo200::Tabla2Nominal),
    ImporteLista200("POR", &RegistroModelo200::Tabla2Porcentaje),
    ImporteLista200("VALLIB", &RegistroModelo200::Tabla2Libros),
    ImporteLista200("INGDIV", &RegistroModelo200::Tabla2Dividendos),
    ImporteLista200("CORA", &RegistroModelo200::Tabla2Correccion1),
    ImporteLista200("CORB", &RegistroModelo200::Tabla2Correccion2),
    ImporteLista200("CORC", &RegistroModelo200::Tabla2Correccion3),
    ImporteLista200("CORD", &RegistroModelo200::Tabla2Correccion4),
    ImporteLista200("CAP", &RegistroModelo200::Tabla2Capital),
    ImporteLista200("RESER", &RegistroModelo200::Tabla2Reservas),
    ImporteLista200("OTR", &RegistroModelo200::Tabla2Otras),
    ImporteLista200("RESUL", &RegistroModelo200::Tabla2Resultado),
};
inline constexpr TColumnaLista200 kColumnasSocios200[] = {
    TextoLista200("NIF", &RegistroModelo200::Tabla3NIF),
    MarcaLista200("PERJUR", &RegistroModelo200::Tabla3FJ, "J", "F"),
    TextoLista200("REPMEN", &RegistroModelo200::Tabla3Repres),
    TextoLista200("NOMCOM", &RegistroModelo200::Tabla3Nombre),
    TextoLista200("PROPAI", &RegistroModelo200::Tabla3Provincia),
    ImporteLista200("SOCNOM", &RegistroModelo200::Tabla3Nominal),
    ImporteLista200("SOCPOR", &RegistroModelo200::Tabla3Porcentaje),
};

// Page 19: operations with tax havens and securities held.
inline constexpr TColumnaLista200 kColumnasParaisos200[] = {
    TextoLista200("DES", &RegistroModelo200::Tabla5Descripcion),
    TextoLista200("ENT", &RegistroModelo200::Tabla5Nombre),
    MarcaLista200("FIS", &RegistroModelo200::Tabla5FJ, "F", "J"),
    TextoLista200("PAIS", &RegistroModelo200::Tabla5Pais),
    ImporteLista200("IMP", &RegistroModelo200::Tabla5Importe),
};
inline constexpr TColumnaLista200 kColumnasValores200[] = {
    TextoLista200("ENT", &RegistroModelo200::Tabla6Nombre),
    TextoLista200("PAIS", &RegistroModelo200::Tabla6Pais),
    ImporteLista200("VALOR", &RegistroModelo200::Tabla6Valor),
    ImporteLista200("POR", &RegistroModelo200::Tabla6Porcentaje),
};

// Page 20: related-party operations.
inline constexpr TColumnaLista200 kColumnasVinculadas200[] = {
    TextoLista200("NIF", &RegistroModelo200::Tabla4NIF),
    MarcaLista200("FIS", &RegistroModelo200::Tabla4FJ, "F", "J"),
    TextoLista200("NOM", &RegistroModelo200::Tabla4Nombre),
    TextoLista200("PRO", &RegistroModelo200::Tabla4Pais),
    ImporteLista200("IMP", &RegistroModelo200::Tabla4Importe),
};

// Page 22: the double-taxation deductions, domestic and international.
inline constexpr TColumnaLista200 kColumnasDobleInterna200[] = {
    ImporteLista200("BAS", &RegistroModelo200::Tabla22_1Base),
    TextoLista200("TIPENT", &RegistroModelo200::Tabla22_1Nombre),
    ImporteLista200("POR", &RegistroModelo200::Tabla22_1Porcentaje),
};
inline constexpr TColumnaLista200 kColumnasDobleInternacional200[] = {
    ImporteLista200("BAS", &RegistroModelo200::Tabla22_2Base),
    ImporteLista200("POR", &RegistroModelo200::Tabla22_2Porcentaje),
};
// The members of the joint venture.
inline constexpr TColumnaLista200 kColumnasMiembrosUTE200[] = {
    TextoLista200("NIF", &RegistroModelo200::Tabla22_3NIF),
    MarcaLista200("REPMEN", &RegistroModelo200::Tabla22_3Repres, "X", " "),
    MarcaLista200("PERJUR", &RegistroModelo200::Tabla22_3FJ, "J", "F"),
    MarcaLista200("AGRUTE", &RegistroModelo200::Tabla22_3RX, "X", " "),
    TextoLista200("NOMCOM", &RegistroModelo200::Tabla22_3Nombre),
    ImporteLista200("SOCPOR", &RegistroModelo200::Tabla22_3Porcentaje),
};
