// The detail lines of a master record: the in-memory buffers of the master
// bar (their structure from the detail file's definition), the lines of a
// master record loaded into them with their derived fields, a line read
// into the detail bar's fields, the line being edited stored when a field
// is left, the lines changed from code and the total of a column.

#include <QFile>
#include <array>
#include <QPointer>
#include <optional>
#include <QScopeGuard>
#include <QToolButton>

#include "app/Aplicacion.h"
#include "app/Fichero.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Imagen.h"
#include "data/TransaccionAsiento.h"
#include "data/AccesoRegistros.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/Tablas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/TablaSQL.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/RellenarControl.h"
#include "data/SentenciasDetalle.h"

namespace {
constexpr int kMaximoCamposDetalle = 100;
constexpr int kLongitudDerivado = 50;
const QString kPrimario = QStringLiteral("Primario");

void ActivarBoton(QToolButton* b) {
  if (!b) return;
  b->setEnabled(true);
  b->setCursor(Qt::PointingHandCursor);
}

// The buffer field of a column kind: texts of their size (passwords 7,
// yes/no 1), integers, reals, memos and binaries.
TFieldType TipoBuffer(TiposDeCampos Tipo, int Tamano, int& Longitud) {
  Longitud = 0;
  switch (TipoDatoDeCampo(Tipo)) {
    case tdTexto:
      Longitud = Tipo == tcContrasena ? 7 : Tamano;
      return ftString;
    case tdEntero: return ftInteger;
    case tdReal: return ftFloat;
    case tdBooleano:
      Longitud = 1;
      return ftString;
    case tdMemo: return ftMemo;
    case tdBlob: return ftBlob;
    default: return ftUnknown;
  }
}

// The column kind a table's column stands for, when the catalogue does not
// hold the file.
TiposDeCampos TipoDeColumna(TFieldType Tipo) {
  switch (Tipo) {
    case ftInteger: return tcEntero;
    case ftFloat: return tcNumero;
    case ftMemo: return tcMemo;
    case ftBlob: return tcBlob;
    default: return tcTexto;
  }
}

// The definition of a detail file: a working table's own, else the field
// catalogue's columns, else the columns and key of the file's open table.
bool DefinicionDetalle(TAplicacion& a, int Fichero, int Slot, TFichero& Definicion) {
  const TAccesoFichero acceso = TAccesoFichero::DeSlot(a, Fichero, Slot);
  if (acceso.Via == TMotorFichero::Temporal) {
    int indice = 0;
    TFichero* f = a.CogerFicheroTratar(Fichero, indice, true);
    if (!f) return false;
    Definicion = *f;
    return true;
  }
  Definicion = TFichero();
  Definicion.setNumero(Fichero);
  if (a.CDSCampos && a.CDSCampos->Active()) {
    const QList<TColumnaCatalogo> columnas = ColumnasCatalogo(a.CDSCampos, Fichero);
    int posicion = 0;
    for (const TColumnaCatalogo& c : columnas)
      Definicion.AnadirCampo(c.Campo, QString(), c.Tipo, c.Clave, c.Longitud, ++posicion);
    if (!columnas.isEmpty()) return true;
  }
  TTablaSQL* tabla = EsMotorTabla(acceso.Via) ? acceso.Tabla : nullptr;
  if (!tabla) return false;
  acceso.Columnas();
  const QStringList claves = NombresDeLista(a.Claves[Slot]);
  int posicion = 0;
  for (const TFieldDef& d : tabla->FieldDefs()) {
    const QString nombre = d.Name.trimmed();
    bool clave = false;
    for (const QString& k : claves) clave = clave || k.compare(nombre, Qt::CaseInsensitive) == 0;
    Definicion.AnadirCampo(nombre, QString(), TipoDeColumna(d.DataType), clave, d.Size, ++posicion);
  }
  return !tabla->FieldDefs().isEmpty();
}

bool TieneIndicePrimario(TClientDataSet* b) {
  try {
    const QString antes = b->IndexName();
    b->setIndexName(kPrimario);
    b->setIndexName(antes);
    return true;
  } catch (const EDatabaseError&) {
    return false;
  }
}

// The buffer on its index "Primario" for a scope, its previous index given
// back on leaving.
class TEnPrimario {
 public:
  explicit TEnPrimario(TClientDataSet* Buffer) : b(Buffer), antes(Buffer->IndexName()) {
    if (antes != kPrimario && TieneIndicePrimario(b)) b->setIndexName(kPrimario);
  }
  ~TEnPrimario() {
    if (b && b->IndexName() != antes) {
      try {
        b->setIndexName(antes);
      } catch (const EDatabaseError&) {
      }
    }
  }
  TEnPrimario(const TEnPrimario&) = delete;
  TEnPrimario& operator=(const TEnPrimario&) = delete;

 private:
  QPointer<TClientDataSet> b;
  QString antes;
};

// A value converted to a buffer field's kind; a text cut to its width.
QVariant ValorCampo(const QVariant& v, const TField* f) {
  QVariant r = ValorSegunTipo(v, f->DataType());
  if (f->DataType() == ftString && f->Size() > 0 && r.isValid() && r.toString().size() > f->Size())
    r = r.toString().left(f->Size());
  return r;
}

// A text item of a key or value list converted to a field's kind: texts
// as they are, integers 0 when not a number, reals with the program's
// decimal separator.
QVariant ValorDeTexto(const QString& Texto, const TField* f) {
  switch (f->DataType()) {
    case ftInteger: return QVariant(static_cast<qlonglong>(TextoAEntero(Texto)));
    case ftFloat: return QVariant(TextoAReal(Texto));
    default: return ValorCampo(Texto, f);
  }
}

// Locates the line of those key values (the buffer's first fields).
bool LocalizarLinea(TClientDataSet* b, const QVariantList& Claves) {
  const QList<TField*> campos = b->Fields();
  if (Claves.isEmpty() || Claves.size() > campos.size()) return false;
  QStringList nombres;
  QVariantList valores;
  for (int i = 0; i < Claves.size(); ++i) {
    nombres << campos.at(i)->FieldName();
    valores << ValorCampo(Claves.at(i), campos.at(i));
  }
  if (nombres.size() == 1) return b->Locate(nombres.first(), valores.first());
  return b->Locate(nombres.join(QLatin1Char(';')), QVariant(valores));
}

QVariantList ClaveDeTexto(TClientDataSet* b, const QString& Clave) {
  const QList<TField*> campos = b->Fields();
  const QStringList items = ElementosLista(Clave, 6);
  QVariantList r;
  for (int i = 0; i < items.size() && i < campos.size(); ++i) r << ValorDeTexto(items.at(i), campos.at(i));
  return r;
}

// A derived field of a line: its name's parts and the key values it is
// looked up with (taken from the line, a screen's control or a constant).
struct TDerivado {
  QStringList Partes;
  QVariantList Claves;
};

using TLectorLinea = std::function<QVariant(const QString& Columna)>;

QVariant ParteClave(const QString& Parte, const TFormulario* Formulario, const TLectorLinea& Linea) {
  if (Parte.startsWith(QLatin1Char('0'))) return Parte.mid(1);
  if (Parte.startsWith(QLatin1Char('1'))) {
    if (Formulario)
      if (auto* c = dynamic_cast<TControlDatos*>(Formulario->FindComponent(Parte.mid(1)))) return c->Valor();
    return QVariant();
  }
  return Linea(Parte);
}

TDerivado Derivado(const QString& Nombre, const TFormulario* Formulario, const TLectorLinea& Linea) {
  TDerivado d;
  d.Partes = Nombre.split(QLatin1Char('_'));
  switch (d.Partes.size()) {
    case 2: d.Claves << Linea(d.Partes.at(1)); break;
    case 3: d.Claves << Linea(d.Partes.at(2)); break;
    case 4: d.Claves << ParteClave(d.Partes.at(2), Formulario, Linea) << Linea(d.Partes.at(3)); break;
    default: break;
  }
  return d;
}

// The value of a derived field: the option's text, or the column of the
// record looked up in the other file. Hallado is false when that record
// does not exist (or the name has no value form).
QVariant ValorDerivado(const TAplicacion& a, const TDerivado& d, bool& Hallado) {
  Hallado = false;
  if (d.Partes.size() == 2) {
    const int tabla = static_cast<int>(TextoAEntero(d.Partes.at(0).mid(1)));
    const qlonglong opcion = d.Claves.value(0).toLongLong();
    Hallado = true;
    if (tabla < 1 || tabla > a.MaxOpciones || tabla > 100 || opcion < 1 || opcion > a.MaxOpcionesDetalle ||
        opcion > 24)
      return QString();
    return a.Opciones[tabla][static_cast<int>(opcion)];
  }
  if (d.Partes.size() != 3 && d.Partes.size() != 4) return QVariant();
  const int fichero = static_cast<int>(TextoAEntero(d.Partes.at(1)));
  if (fichero <= 0) return QVariant();
  Hallado = d.Partes.size() == 3 ? LocalizarRegistro(fichero, d.Claves.value(0))
                                 : LocalizarRegistro2Claves(fichero, d.Claves.value(0), d.Claves.value(1));
  if (!Hallado) return QVariant();
  QVariant v;
  LeerCampo(fichero, d.Partes.at(0), v);
  return v;
}

bool EsDerivado(const TField* f) { return f->FieldName().contains(QLatin1Char('_')); }

// The title a user knows a control by; its column when it has none.
QString TituloControl(TControlDatos* c) {
  QString t;
  if (auto* e = dynamic_cast<TEntrada*>(c)) t = e->Titulo();
  else if (auto* e = dynamic_cast<TEntradaConsulta*>(c)) t = e->Titulo();
  t = t.trimmed();
  return t.isEmpty() ? c->Field() : t;
}

// The first key field of the master bar left empty, shown or not (a line
// stored under an empty hidden key would belong to no record); null when
// its key is complete (or the bar has no key fields).
TControlDatos* ClaveIncompleta(TBarra& Maestro) {
  for (int k = 1; k <= 6; ++k) {
    TControlDatos* c = Maestro.CampoClave(k);
    if (c && c->Text().trimmed().isEmpty()) return c;
  }
  return nullptr;
}

bool ControlDeLinea(const TControlDatos* c) {
  switch (c->ClaseControl()) {
    case ccEntrada:
    case ccRuta:
    case ccIban:
    case ccEntradaConsulta:
    case ccMemoria:
      return c->CampoFichero && !c->Field().isEmpty();
    default:
      return false;
  }
}

// The attachment controls of a detail bar's lines.
QList<TImagen*> AdjuntosDeLineas(const TBarra& Detalle) {
  QList<TImagen*> r;
  if (!Detalle.Owner()) return r;
  for (TControlDatos* c : ControlesDeDatos(*Detalle.Owner(), Detalle.Tag()))
    if (auto* img = dynamic_cast<TImagen*>(c); img && !img->Field().isEmpty()) r << img;
  return r;
}

// The attachments of a line (by its key) copied from one folder to the
// other: each kind of file the other folder holds is replaced by the
// first folder's, or removed when the first folder has none.
void CopiarAdjuntosLinea(const QList<TImagen*>& Adjuntos, const QVariantList& Clave, const QString& Desde,
                         const QString& Hasta) {
  static const QStringList extensiones = {QStringLiteral(".JPG"), QStringLiteral(".PDF"), QStringLiteral(".XLS"),
                                          QStringLiteral(".XLSX"), QStringLiteral(".DOC"), QStringLiteral(".DOCX")};
  const QString texto = TextoClaveImagen(Clave);
  for (const TImagen* img : Adjuntos) {
    const QString base = img->NombreBase(texto);
    for (const QString& ext : extensiones) {
      const QString origen = RutaDentroDe(Desde, base + ext);
      const QString destino = RutaDentroDe(Hasta, base + ext);
      if (origen.isEmpty() || destino.isEmpty()) continue;
      if (QFile::exists(destino)) QFile::remove(destino);
      if (QFile::exists(origen)) QFile::copy(origen, destino);
    }
  }
}

// The line's key: the buffer's first fields, as many as its key has.
QVariantList ClaveDeLinea(const TClientDataSet* b) {
  const QList<TField*> campos = b->Fields();
  QVariantList r;
  for (int i = 0; i < b->IndexFieldList().size() && i < campos.size(); ++i) r << campos.at(i)->Value();
  return r;
}

// The key values of a bar as text, for the attachment names.
QStringList TextosClaves(const QVariantList& Claves) {
  QStringList t;
  for (int i = 0; i < 6; ++i) t << TextoClaveAnotada(Claves.value(i));
  return t;
}

// The rows read appended to the buffer as lines, with their derived
// fields, and the working copies of their attachments made; false when
// the master bar is gone meanwhile.
bool CargarLineas(TBarra& Maestro, TBarra& Detalle, TClientDataSet* buffer, const TResultadoSQL& r) {
  QPointer<TBarra> yo(&Maestro);
  TAplicacion* app = Maestro.Aplicacion();
  const QList<TField*> campos = buffer->Fields();
  QStringList columnas;
  for (const QString& c : r.Columnas) columnas << c.trimmed().toUpper();
  const QList<TImagen*> adjuntos = AdjuntosDeLineas(Detalle);
  for (const QVariantList& fila : r.Filas) {
    const TLectorLinea linea = [&](const QString& c) { return fila.value(columnas.indexOf(c.toUpper())); };
    buffer->Append();
    try {
      for (TField* f : campos) {
        if (EsDerivado(f)) {
          bool hallado = false;
          const QVariant v = ValorDerivado(*app, Derivado(f->FieldName(), Maestro.Owner(), linea), hallado);
          if (hallado) f->setValue(ValorCampo(v, f));
        } else if (const int i = columnas.indexOf(f->FieldName().toUpper()); i >= 0) {
          f->setValue(ValorCampo(fila.at(i), f));
        }
      }
      buffer->Post();
    } catch (...) {
      if (buffer->State() == dsInsert) buffer->Cancel();
      throw;
    }
    // Editing works on working copies of the line's attachments.
    if (!adjuntos.isEmpty())
      CopiarAdjuntosLinea(adjuntos, ClaveDeLinea(buffer), app->RutaImagenes, app->RutaTemporales);
    if (!yo) return false;
  }
  return true;
}
}  // namespace

// ---- Buffer structure ----

void TBarra::AsignarDefinicionFicheroDetalle(TClientDataSet*& FicheroAsignar, int NumeroFichero,
                                             int NumeroAsignado) {
  TAplicacion* app = Aplicacion();
  if (!app || !FicheroAsignar) return;
  TFichero definicion;
  if (!DefinicionDetalle(*app, NumeroFichero, NumeroAsignado, definicion)) return;
  FicheroAsignar->Close();
  FicheroAsignar->ClearFieldDefs();
  int campos = 0;
  for (const TCampo& c : definicion.Campos) {
    if (campos >= kMaximoCamposDetalle) break;
    int longitud = 0;
    const TFieldType tipo = TipoBuffer(c.TipoCampo, c.Tamano, longitud);
    if (tipo == ftUnknown || c.Nombre.isEmpty()) continue;
    FicheroAsignar->AddFieldDef(c.Nombre, tipo, longitud, c.EsClave);
    ++campos;
  }
  const QString claves = definicion.Claves().join(QLatin1Char(';'));
  if (claves.isEmpty()) return;
  FicheroAsignar->AddPrimaryIndex(claves);
  FicheroAsignar->AddIndex(kPrimario, claves);
}

void TBarra::AsignarDefinicionBufferDetalle(int Numero) {
  TBarra* detalle = BarraRelacionada(Numero);
  TClientDataSet* buffer = FicheroDetalle(Numero);
  if (!detalle || !buffer || detalle->Fichero() == 0) return;
  if (detalle->Asignado == 0 && detalle->Motor != TMotorFichero::Temporal) return;
  AsignarDefinicionFicheroDetalle(buffer, detalle->Fichero(), detalle->Asignado);
  if (buffer->FieldDefs().isEmpty()) return;
  // The joined columns of the detail grid, shown from the buffer.
  if (TTabla* g = detalle->Grid())
    for (int i = 0; i < g->NumeroColumnas() && buffer->FieldDefs().size() < kMaximoCamposDetalle; ++i) {
      const QString nombre = g->Columna(i).FieldName;
      if (nombre.contains(QLatin1Char('_')) && buffer->IndiceCampo(nombre) < 0)
        buffer->AddFieldDef(nombre, ftString, kLongitudDerivado);
    }
  buffer->CreateDataSet();
  if (TieneIndicePrimario(buffer)) buffer->setIndexName(kPrimario);
}

void TBarra::BorrarTemporal(int NumerodeBarra) {
  TClientDataSet* buffer = FicheroDetalle(NumerodeBarra);
  if (!buffer || !buffer->Active()) return;
  buffer->EmptyDataSet();
  if (TBarra* d = BarraRelacionada(NumerodeBarra); d && d->Grid()) d->Grid()->Refrescar();
}

// ---- Loading the lines of a master record ----

void TBarra::LecturaFicheroDetalle(int Numero) {
  TBarra* d = BarraRelacionada(Numero);
  TClientDataSet* buffer = FicheroDetalle(Numero);
  TAplicacion* app = Aplicacion();
  if (!d || !buffer || !buffer->Active() || !app) return;
  QPointer<TBarra> yo(this);
  const TMotorFichero motor = MotorDetalle(Numero);
  const TAccesoFichero acceso = d->AccesoBarra();
  const TTablaSQL* tabla = EsMotorTabla(motor) && acceso.Via == motor ? acceso.Tabla : nullptr;
  const QList<TField*> campos = buffer->Fields();
  // The master's keys are the line's first fields; the next one is the
  // line's own.
  const int k = std::min({std::max(d->TotalClaves - 1, 1), 5, static_cast<int>(campos.size()) - 1});
  if (!NoLeer && motor == TMotorFichero::Temporal && k >= 1) {
    std::array<QVariant, 5> c{};
    for (int i = 0; i < k; ++i) c[static_cast<std::size_t>(i)] = CampoClave(i + 1) ? CampoClave(i + 1)->Valor() : QVariant();
    LeerDetalleSqlIte(Numero, c[0], c[1], c[2], c[3], c[4]);
    if (!yo) return;
  } else if (!NoLeer && tabla && k >= 1) {
    QStringList claves;
    QVariantList valores;
    for (int i = 0; i < k; ++i) {
      claves << campos.at(i)->FieldName();
      valores << (CampoClave(i + 1) ? CampoClave(i + 1)->Valor() : QVariant());
    }
    const TResultadoSQL r = acceso.Leer(acceso.LeerLineas(claves, valores, campos.at(k)->FieldName()));
    if (!CargarLineas(*this, *d, buffer, r)) return;
  }
  // The lines in the order of the grid's first column.
  if (TTabla* g = d->Grid()) {
    if (g->ColumnaOrdenacion() != 0 && g->NumeroColumnas() > 0) d->ClickenTitulo(g->Columna(0), false);
    if (!yo) return;
    buffer->First();
    g->Refrescar();
  } else {
    buffer->First();
  }
}

void TBarra::AnadirLineasDetalle(int NumeroDetalle, const TResultadoSQL& Filas) {
  TBarra* d = BarraRelacionada(NumeroDetalle);
  TClientDataSet* buffer = FicheroDetalle(NumeroDetalle);
  if (!d || !buffer || !buffer->Active() || !Aplicacion()) return;
  QPointer<TBarra> yo(this);
  if (!CargarLineas(*this, *d, buffer, Filas) || !yo) return;
  buffer->First();
  if (TTabla* g = d->Grid()) g->Refrescar();
}

void TBarra::LeerDetalleSqlIte(int NumeroDetalle, const QVariant& Clave1, const QVariant& Clave2,
                               const QVariant& Clave3, const QVariant& Clave4, const QVariant& Clave5) {
  TBarra* d = BarraRelacionada(NumeroDetalle);
  TClientDataSet* buffer = FicheroDetalle(NumeroDetalle);
  TAplicacion* app = Aplicacion();
  if (!d || !buffer || !buffer->Active() || !app) return;
  TFichero* definicion = d->DefinicionFichero;
  if (!definicion) {
    int indice = 0;
    definicion = app->CogerFicheroTratar(d->Fichero(), indice, true);
  }
  TConexionBD* conexion = ConexionTemporales();
  if (!definicion || !conexion) return;
  // The keys given are the line's leading fields; the next one orders the
  // lines.
  const QList<TField*> campos = buffer->Fields();
  QStringList claves;
  QVariantList valores;
  for (const QVariant& v : {Clave1, Clave2, Clave3, Clave4, Clave5}) {
    if (!v.isValid() || claves.size() + 1 >= campos.size()) break;
    claves << campos.at(claves.size())->FieldName();
    valores << v;
  }
  if (claves.isEmpty()) return;
  QList<TFieldDef> columnas;
  for (const TCampo& c : definicion->Campos)
    columnas << TFieldDef{c.Nombre, c.TipoDato == tdMemo ? ftMemo : TipoDeDato(c.TipoDato), c.Tamano};
  const TSentenciaGrabacion s = SentenciaLeerLineas(ColumnaSQL(definicion->Nombre()), columnas, claves, valores,
                                                    campos.at(claves.size())->FieldName());
  CargarLineas(*this, *d, buffer, conexion->Ejecutar(s.SQL, s.Valores));
}

void TBarra::GrabarAdjuntosDetalle(int Numero) {
  TBarra* d = BarraRelacionada(Numero);
  TClientDataSet* buffer = FicheroDetalle(Numero);
  TAplicacion* app = Aplicacion();
  if (!d || !buffer || !buffer->Active() || !app) return;
  const QList<TImagen*> adjuntos = AdjuntosDeLineas(*d);
  if (adjuntos.isEmpty()) return;
  // Staged with the save: the lines' keys as saved, the copies made once
  // the record is committed.
  QList<QVariantList> claves;
  for (buffer->First(); !buffer->Eof(); buffer->Next()) claves << ClaveDeLinea(buffer);
  QList<QPointer<TImagen>> vigentes;
  for (TImagen* i : adjuntos) vigentes << QPointer<TImagen>(i);
  const QString desde = app->RutaTemporales, hasta = app->RutaImagenes;
  TrasGrabacionFichero(FicheroDataSet ? 0 : FFichero, {[vigentes, claves, desde, hasta] {
                                                         QList<TImagen*> lista;
                                                         for (const QPointer<TImagen>& i : vigentes)
                                                           if (i) lista << i.data();
                                                         for (const QVariantList& c : claves)
                                                           CopiarAdjuntosLinea(lista, c, desde, hasta);
                                                         return true;
                                                       },
                                                       QString()});
}

// ---- Reading a line into the detail bar ----

void TBarra::LecturaDetalle() {
  QPointer<TBarra> yo(this);
  bool noLeer = false;
  if (OnAntesdeLeer) {
    OnAntesdeLeer(this, noLeer);
    if (!yo || noLeer) return;
  }
  Insertar = false;
  QVariantList claves;
  for (int k = 1; k <= TotalClaves; ++k) claves << (CampoClave(k) ? CampoClave(k)->Valor() : QVariant());
  TBarra* maestro = BarraRelacionada(1);
  TClientDataSet* buffer = maestro && NumeroDetalle() >= 1 ? maestro->FicheroDetalle(NumeroDetalle()) : nullptr;
  bool hallado = false;
  {
    std::optional<TEnPrimario> primario;
    if (buffer && buffer->Active()) {
      primario.emplace(buffer);
      hallado = LocalizarLinea(buffer, claves);
    }
    Insertar = !hallado;
    if (!hallado) {
      Inicializar(false, false);
      if (!yo) return;
      for (int k = 1; k <= claves.size(); ++k) {
        TControlDatos* c = CampoClave(k);
        if (!c) continue;
        auto* e = dynamic_cast<TEntrada*>(c);
        if (e && e->Ceros())
          e->setText(EnteroATexto(claves.at(k - 1).toLongLong(), e->LongitudEdit()));
        else
          c->setValor(claves.at(k - 1));
      }
      if (BotonGrabar != 0) ActivarBoton(Icono(BotonGrabar));
    } else {
      TBanderaBarra eventos(this, &TBarra::setDesactivarEventos);
      for (TControlDatos* c : ControlesDeDatos(*Owner(), Tag())) {
        if (auto* img = dynamic_cast<TImagen*>(c)) {
          if (!img->Field().isEmpty())
            img->LeerImagen(false, claves.value(0), claves.value(1), claves.value(2), claves.value(3),
                            claves.value(4), claves.value(5));
          continue;
        }
        if (!ControlDeLinea(c)) continue;
        if (TField* f = buffer->FindField(c->Field())) RellenarControl(c, f->Value());
        if (!yo) return;
      }
      if (FGrid) FGrid->SincronizarCursor();
      if (BotonGrabar != 0) ActivarBoton(Icono(BotonGrabar));
      if (BotonBorrar() != 0) ActivarBoton(Icono(BotonBorrar()));
    }
  }
  if (FCampoFoco &&
      (FCampoFoco->ClaseControl() == ccEntrada || FCampoFoco->ClaseControl() == ccEntradaConsulta)) {
    QWidget* w = FCampoFoco->Control();
    if (w && w->isEnabled() && !w->isHidden()) FCampoFoco->Foco();
  }
  if (OnDespuesdeLeer) OnDespuesdeLeer(this);
}

// ---- Storing the line being edited ----

bool TBarra::LineaSinMaestro() {
  TBarra* maestro = BarraRelacionada(1);
  if (!maestro || maestro == this || !Owner()) return false;
  TControlDatos* falta = ClaveIncompleta(*maestro);
  if (!falta) return false;
  // Only a line that holds something the user typed: the key fields of the
  // line are proposed by the bar.
  bool tecleada = false;
  for (TControlDatos* c : ControlesDeDatos(*Owner(), Tag()))
    if (ControlDeLinea(c) && c->NumerodeClave == 0 && !c->Text().trimmed().isEmpty()) tecleada = true;
  if (!tecleada) return false;
  QPointer<TBarra> yo(this);
  MensajeAviso(QStringLiteral("Indique %1 antes de introducir las líneas").arg(TituloControl(falta)), QString());
  // The focus goes to the key field when the user can reach it.
  const QWidget* w = falta->Control();
  if (yo && w && w->isVisible() && w->isEnabled()) falta->Foco();
  return true;
}

void TBarra::SalidaCampoDetalle(QObject* Sender, bool Como) {
  QPointer<TBarra> yo(this);
  TBarra* maestro = BarraRelacionada(1);
  TClientDataSet* buffer = maestro && NumeroDetalle() >= 1 ? maestro->FicheroDetalle(NumeroDetalle()) : nullptr;
  TAplicacion* app = Aplicacion();
  if (Como && LineaSinMaestro()) return;
  if (!buffer || !buffer->Active() || !Owner() || !app) return;
  // A line with a text that cannot be read is not stored: the field that
  // holds it has told the user and keeps it to be mended.
  for (TControlDatos* c : ControlesDeDatos(*Owner(), Tag()))
    if (auto* e = dynamic_cast<const TEntrada*>(c); e && ControlDeLinea(c) && e->TextoIlegible()) return;

  QVariantList claves;
  for (int k = 1; k <= TotalClaves; ++k) {
    TControlDatos* c = CampoClave(k);
    if (!c) continue;
    if (c->Text().isEmpty()) return;
    claves << c->Valor();
  }
  if (claves.isEmpty()) return;
  const QList<TControlDatos*> controles = ControlesDeDatos(*Owner(), Tag());
  for (TControlDatos* c : controles) {
    const TClaseControlDatos k = c->ClaseControl();
    if (k != ccEntrada && k != ccRuta && k != ccIban && k != ccEntradaConsulta) continue;
    if (c->Obligatorio() && c->Text().isEmpty()) return;
  }
  bool veto = false;
  if (OnAntesdeGrabar) OnAntesdeGrabar(this, veto);
  if (!yo || veto) return;

  const bool nueva = Insertar;
  try {
    {
      TEnPrimario primario(buffer);
      const TBookmark mostrada = buffer->GetBookmark();
      const bool hallada = LocalizarLinea(buffer, claves);
      // A key typed that another line holds already stores nothing (that
      // line is not overwritten with the one shown): the line of that key
      // is read next.
      if (hallada && (nueva || buffer->GetBookmark() != mostrada)) return;
      if (!nueva && buffer->IsEmpty()) return;
    }
    const QList<TField*> campos = buffer->Fields();
    const TLectorLinea linea = [buffer](const QString& c) {
      const TField* f = buffer->FindField(c);
      return f ? f->Value() : QVariant();
    };
    QList<QVariantList> antes;
    for (TField* f : campos) antes << (EsDerivado(f) ? Derivado(f->FieldName(), Owner(), linea).Claves : QVariantList());
    if (nueva)
      buffer->Append();
    else
      buffer->Edit();
    for (TControlDatos* c : controles) {
      if (!ControlDeLinea(c)) continue;
      if (TField* f = buffer->FindField(c->Field()); f && !EsDerivado(f)) f->setValue(ValorCampo(c->Valor(), f));
    }
    if (SalidaImagen) {
      const QStringList t = TextosClaves(claves);
      for (TControlDatos* c : controles)
        if (auto* img = dynamic_cast<TImagen*>(c); img && !img->Field().isEmpty() && img->Modificado)
          img->GrabarImagenDetalle(t[0], t[1], t[2], t[3], t[4], t[5]);
    }
    // The derived fields whose keys changed (all of them on a new line);
    // the option texts as well, so the grid does not keep a stale text.
    for (int i = 0; i < campos.size(); ++i) {
      TField* f = campos.at(i);
      if (!EsDerivado(f)) continue;
      const TDerivado d = Derivado(f->FieldName(), Owner(), linea);
      if (!nueva && d.Claves == antes.at(i)) continue;
      bool hallado = false;
      const QVariant v = ValorDerivado(*app, d, hallado);
      if (hallado) f->setValue(ValorCampo(v, f));
    }
    buffer->Post();
  } catch (const std::exception& e) {
    if (buffer->State() == dsInsert || buffer->State() == dsEdit) buffer->Cancel();
    MensajeAviso(MensajeExcepcion(e), QString());
    return;
  }
  Insertar = false;
  if (FGrid) FGrid->Refrescar();
  if (!Como) return;
  const auto* campo = dynamic_cast<TControlDatos*>(Sender);
  if (!campo || !campo->UltimoDetalle()) return;
  const TClaseControlDatos k = campo->ClaseControl();
  if (k == ccEntrada || k == ccRuta || k == ccIban || k == ccEntradaConsulta) NuevoDetalle(true);
}

// ---- Lines from code ----

void TBarra::InsertarRegistroDetalle(int NumeroDetalle, const QString& Clave) {
  TClientDataSet* buffer = FicheroDetalle(NumeroDetalle);
  if (!buffer || !buffer->Active()) return;
  {
    TEnPrimario primario(buffer);
    const QVariantList clave = ClaveDeTexto(buffer, Clave);
    if (clave.isEmpty() || LocalizarLinea(buffer, clave)) return;
    buffer->Append();
    try {
      const QList<TField*> campos = buffer->Fields();
      for (int i = 0; i < clave.size(); ++i) campos.at(i)->setValue(clave.at(i));
      buffer->Post();
    } catch (...) {
      buffer->Cancel();
      throw;
    }
  }
  if (TBarra* d = BarraRelacionada(NumeroDetalle); d && d->Grid()) d->Grid()->Refrescar();
}

void TBarra::AsignarCamposDetalle(int NumeroDetalle, const QString& Clave, const QString& Campos,
                                  const QString& ValorDatos) {
  TClientDataSet* buffer = FicheroDetalle(NumeroDetalle);
  if (!buffer || !buffer->Active()) return;
  {
    TEnPrimario primario(buffer);
    if (!LocalizarLinea(buffer, ClaveDeTexto(buffer, Clave))) return;
    const QStringList nombres = NombresDeLista(Campos);
    const QStringList valores = ElementosLista(ValorDatos, kMaximoCamposDetalle);
    for (int i = 0; i < nombres.size(); ++i) {
      TField* f = buffer->FindField(nombres.at(i));
      if (!f) continue;
      buffer->Edit();
      try {
        f->setValue(ValorDeTexto(valores.value(i), f));
        buffer->Post();
      } catch (...) {
        buffer->Cancel();
        throw;
      }
    }
  }
  if (TBarra* d = BarraRelacionada(NumeroDetalle); d && d->Grid()) d->Grid()->Refrescar();
}

void TBarra::BorrarRegistroDetalle(int NumeroDetalle, const QString& Clave) {
  TClientDataSet* buffer = FicheroDetalle(NumeroDetalle);
  if (!buffer || !buffer->Active()) return;
  {
    TEnPrimario primario(buffer);
    if (!LocalizarLinea(buffer, ClaveDeTexto(buffer, Clave))) return;
    buffer->Delete();
  }
  if (TBarra* d = BarraRelacionada(NumeroDetalle); d && d->Grid()) d->Grid()->Refrescar();
}

// ---- Column total ----

double TBarra::Calculo(int NumeroDetalle, TEntrada* Columna) {
  if (!Columna || Columna->Field().isEmpty()) return 0;
  double total = 0;
  if (NumeroDetalle >= 1 && NumeroDetalle <= 6) {
    TClientDataSet* buffer = FicheroDetalle(NumeroDetalle);
    if (!buffer || !buffer->Active() || buffer->IsEmpty()) return 0;
    const TField* f = buffer->FindField(Columna->Field());
    if (!f) return 0;
    // The grid keeps its line.
    const TBookmark marca = buffer->GetBookmark();
    const auto volver = qScopeGuard([&] {
      if (buffer->BookmarkValid(marca)) buffer->GotoBookmark(marca);
    });
    for (buffer->First(); !buffer->Eof(); buffer->Next()) total = RedondearImporte(total + f->AsFloat());
    return total;
  }
  if (NumeroDetalle != 0) return 0;
  // The bar's own file, read through one query on its engine.
  const TAccesoFichero acceso = AccesoBarra();
  if (!EsMotorTabla(acceso.Via) || !acceso.Tabla) return 0;
  for (const QVariantList& fila : acceso.Leer(acceso.LeerColumna(Columna->Field())).Filas)
    total = RedondearImporte(total + fila.value(0).toDouble());
  return total;
}
