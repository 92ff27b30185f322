#pragma once
// In-memory definition of one working table: its number, its name and its
// columns in order, each with its kind, storage data type, length, key flag
// and current value. A plain container: no connection, no input or output.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Column kinds, in the order of the field catalogue's type codes 1 to 16.
enum TiposDeCampos : int {
  tcTexto,
  tcEntero,
  tcNumero,
  tcFecha,
  tcBooleano,
  tcOpciones,
  tcContrasena,
  tcHora,
  tcAnoMes,
  tcMesDia,
  tcMemo,
  tcBlob,
  tcEnteroLargo,
  tcImporte,
  tcNumeroCorto,
  tcDni
};

// Storage data-type codes.
enum TiposDeDato {
  tdNinguno = 0,
  tdTexto = 1,
  tdEntero = 2,
  tdReal = 3,
  tdBooleano = 4,
  tdMemo = 5,
  tdBlob = 6
};

// The storage data type of a kind; 0 for a kind outside the sixteen.
int TipoDatoDeCampo(TiposDeCampos Tipo);

// One column. An empty record (Nombre empty, TipoDato 0) stands for an
// absent column.
struct TCampo {
  int Posicion = 0;
  QString Nombre;
  QString Descripcion;
  TiposDeCampos TipoCampo = tcTexto;
  int TipoDato = 0;
  bool EsClave = false;
  QVariant Valor;  // unassigned (invalid) until SetValor stores one
  int Tamano = 0;
};

class TFichero {
 public:
  TFichero() = default;

  int Numero() const { return FNumero; }
  void setNumero(int Valor) { FNumero = Valor; }
  QString Nombre() const { return FNombre; }
  void setNombre(const QString& Valor) { FNombre = Valor; }
  bool Temporal() const { return FTemporal; }
  void setTemporal(bool Valor) { FTemporal = Valor; }
  int NumeroCampos() const { return static_cast<int>(Campos.size()); }

  // Appends a column; indiceTipoCampo is the catalogue's type code 1 to 16
  // (any other code gives a kind with storage type 0).
  void AnadirCampo(const QString& nombre, const QString& descripcion, int indiceTipoCampo,
                   bool clave, int Tamano, int posicion);
  void AnadirCampo(const QString& nombre, const QString& descripcion, TiposDeCampos tipoCampo,
                   bool clave, int Tamano, int posicion);

  // A copy of the column with exactly that name (the last one when several
  // share it), or of column indice counted from 1; an empty record when
  // there is none.
  TCampo GetCampo(const QString& nombre) const;
  TCampo GetCampo(int indice) const;

  // Stores the value and returns a copy of the updated column; an empty
  // record and no change when the column does not exist.
  TCampo SetValor(const QString& nombre, const QVariant& valor);
  TCampo SetValor(int indice, const QVariant& valor);

  // Names of the key columns in column order.
  QStringList Claves() const;
  bool EsClave(const QString& nombreCampo) const;

  // The columns in the order they were added.
  QList<TCampo> Campos;

 private:
  int IndicePorNombre(const QString& nombre) const;

  int FNumero = 0;
  QString FNombre;
  bool FTemporal = false;
};
