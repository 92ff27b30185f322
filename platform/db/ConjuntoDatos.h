#pragma once
// The dataset family every engine path shares: field definitions, field
// objects, the dataset with its current record and states, and the data
// source that screens bind to.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>

// Raised by the datasets on an engine error or a misuse (posting out of
// edit mode, a duplicate key); carries the engine's text.
class EDatabaseError : public std::runtime_error {
 public:
  explicit EDatabaseError(const QString& mensaje)
      : std::runtime_error(mensaje.toStdString()), Mensaje(mensaje) {}
  QString Mensaje;
};

// Kinds of column. Integers are 64-bit on every engine.
enum TFieldType { ftUnknown, ftString, ftInteger, ftFloat, ftMemo, ftBlob };

struct TFieldDef {
  QString Name;
  TFieldType DataType = ftUnknown;
  int Size = 0;  // characters of a text column
  bool Required = false;
};

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

// Converts a value to the kind of its column (null stays null). Readers
// convert by the declared kind, never by the stored value's own type.
QVariant ValorSegunTipo(const QVariant& valor, TFieldType tipo);
// The value is already what ValorSegunTipo makes of it for that kind (no
// conversion needed).
bool ValorYaSegunTipo(const QVariant& valor, TFieldType tipo);

// The text without its trailing blanks (how the engines compare text).
QString SinBlancosFinales(const QString& texto);
// Text comparison of the engines: exact and case-sensitive, trailing blanks
// ignored.
bool TextosIguales(const QString& a, const QString& b);
// Whether the value holds a number (any integer or real kind, or a bool),
// which compares by value rather than as text.
bool EsNumero(const QVariant& v);

class TDataSet;

// A column of a dataset as the program reaches it: reads and writes the
// dataset's current record. Persistent ones are created by the application
// object, named, and owned by it; freeing the dataset frees its fields.
class TField : public QObject {
  Q_OBJECT
 public:
  explicit TField(QObject* owner = nullptr);
  ~TField() override;

  QString Name() const { return objectName(); }
  void setName(const QString& nombre) { setObjectName(nombre); }
  QString FieldName() const { return nombreCampo; }
  void setFieldName(const QString& nombre) { nombreCampo = nombre; }
  TFieldType DataType() const { return tipo; }
  int Size() const { return tamano; }
  TDataSet* DataSet() const { return conjunto; }
  // Binds the field to the dataset, which then serves its column through it.
  void setDataSet(TDataSet* conjunto);

  QVariant Value() const;
  void setValue(const QVariant& valor);
  bool IsNull() const;
  QString AsString() const;
  qlonglong AsInteger() const;
  double AsFloat() const;
  void setAsString(const QString& v) { setValue(v); }
  void setAsInteger(qlonglong v) { setValue(v); }
  void setAsFloat(double v) { setValue(v); }
  void Clear() { setValue(QVariant()); }

 private:
  friend class TDataSet;
  QString nombreCampo;
  TFieldType tipo = ftUnknown;
  int tamano = 0;
  QPointer<TDataSet> conjunto;
};

// Base of every dataset: the local engine's table, the server tables and
// queries, and the in-memory dataset. Holds the current record in a buffer
// and the state; the engine classes read and write rows.
class TDataSet : public QObject {
  Q_OBJECT
 public:
  explicit TDataSet(QObject* owner = nullptr);
  ~TDataSet() override;

  // Field definitions; UpdateFieldDefs reads them from the engine without
  // opening the dataset.
  const QList<TFieldDef>& FieldDefs() const { return definiciones; }
  virtual void UpdateFieldDefs() {}
  // Fields of the primary index, ";"-joined; UpdateIndexDefs reads it.
  QString IndexFields() const { return camposIndice.join(';'); }
  QStringList IndexFieldList() const { return camposIndice; }
  virtual void UpdateIndexDefs() {}

  void Open();
  void Close();
  bool Active() const { return estado != dsInactive; }
  void setActive(bool activo) { activo ? Open() : Close(); }
  TDataSetState State() const { return estado; }

  // Navigation posts a pending edit first.
  void First();
  void Last();
  void Next();
  void Prior();
  bool Eof() const {
    Materializar();
    return fin;
  }
  bool Bof() const {
    Materializar();
    return principio;
  }
  bool IsEmpty() const {
    Materializar();
    return !hayRegistro && estado != dsInsert;
  }
  virtual int RecordCount() = 0;
  // Exact, case-sensitive search over ";"-joined fields; a miss leaves
  // the cursor where it was.
  bool Locate(const QString& campos, const QVariant& valores);

  void Insert();
  void Append() { Insert(); }
  void Edit();
  void Post();
  void Cancel();
  void Delete();

  QList<TField*> Fields() const { return campos; }
  TField* FindField(const QString& nombre) const;
  TField* FieldByName(const QString& nombre) const;
  int IndiceCampo(const QString& nombre) const;

  // The current record's values, by field position.
  QVariant ValorCampo(int indice) const;
  void FijarValorCampo(int indice, const QVariant& valor);

 protected:
  // Engine side.
  // Runs first in Open (a query executes its statement here).
  virtual void AntesDeAbrir() {}
  virtual void IrPrimero() = 0;
  virtual void IrUltimo() = 0;
  virtual void IrSiguiente() = 0;
  virtual void IrAnterior() = 0;
  virtual void AbrirCursor() = 0;
  virtual void CerrarCursor() {}
  virtual bool BuscarFila(const QStringList& campos, const QVariantList& valores,
                          QVariantList& fila) = 0;
  virtual void InsertarFila(const QVariantList& fila) = 0;
  virtual void ModificarFila(const QVariantList& anterior, const QVariantList& fila) = 0;
  virtual void BorrarFila(const QVariantList& fila) = 0;
  // After a delete: move to the row that took the deleted one's place.
  virtual void TrasBorrar(const QVariantList& borrada) = 0;
  // After a post: place the cursor on the row written.
  virtual void TrasGrabar(const QVariantList& fila) = 0;
  // The row written, read again from the engine (false: it is not there);
  // see PonerFilaEscrita.
  virtual bool ReleerFila(const QVariantList& escrita, QVariantList& fila) {
    fila = escrita;
    return true;
  }
  virtual void ComprobarModificable() const {}

  void FijarDefiniciones(const QList<TFieldDef>& defs);
  void FijarCamposIndice(const QStringList& campos) { camposIndice = campos; }
  // Sets the current record (no row: empty buffer).
  void PonerFila(const QVariantList& fila);
  void SinFila();
  // The row just written as the current record, read again from the engine
  // (ReleerFila; the first row when it is not there) only when something
  // looks at the record, its limits or its neighbours.
  void PonerFilaEscrita(const QVariantList& fila);
  void PonerLimites(bool eof, bool bof) {
    fin = eof;
    principio = bof;
  }
  QVariantList FilaActual() const {
    Materializar();
    return actual;
  }
  bool HayRegistro() const {
    Materializar();
    return hayRegistro;
  }
  void ComprobarActivo() const;
  QString Nombre() const;

 private:
  friend class TField;
  void QuitarCampo(TField* campo);
  void AgregarCampo(TField* campo);
  void CrearCamposFaltantes();
  // Reads the row written when PonerFilaEscrita left it to be read.
  void Materializar() const;

  QList<TFieldDef> definiciones;
  QStringList camposIndice;
  QList<TField*> campos;
  QVariantList actual;
  QVariantList anterior;
  bool hayRegistro = false;
  bool fin = true;
  bool principio = true;
  TDataSetState estado = dsInactive;
  // The current record is the row written, not read again yet.
  mutable bool releer = false;
  // The record an insert left had not been read again.
  bool anteriorSinReleer = false;
};

// Binds a dataset to the screens and controls.
class TDataSource : public QObject {
  Q_OBJECT
 public:
  explicit TDataSource(QObject* owner = nullptr) : QObject(owner) {}
  TDataSet* DataSet() const { return conjunto; }
  void setDataSet(TDataSet* ds) { conjunto = ds; }

 private:
  QPointer<TDataSet> conjunto;
};
