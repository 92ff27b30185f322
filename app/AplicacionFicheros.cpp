// Data-file slots and engine dispatch: a data-file number becomes an open
// dataset on the right engine, kept in one of the 300 slots with its key
// list, its data source and its named field objects.

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <utility>

#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "data/AccesoRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/DialectoBD.h"
#include "platform/db/ConsultaSQL.h"
#include "platform/db/TablaSQL.h"
#include "platform/win/Rutas.h"

namespace {
// Slots are numbered from 1 to 300; 0 means "no slot" in the results and the searches.
constexpr int kMaximoSlots = 300;
// One limit for the field objects of all open datasets together; Campos is filled from position 1
// to NumerodeCampos.
constexpr int kMaximoCampos = 2500;

// Out of field objects or slots: the two lines, and the program ends.
void SinMemoria(TAplicacion& a) {
  MensajeAviso(QStringLiteral("El programa ha consumido toda la memoria disponible"),
               QStringLiteral("Vuelva a entrar en el programa para liberar memoria"));
  a.TerminacionPedida = true;
  // quit() only asks the event loop to end, so control comes back here and callers must still
  // handle the failed result.
  QCoreApplication::quit();
}

// A new slot at the end; 0 when the 300 are in use.
int NuevoSlot(TAplicacion& a) {
  if (a.TablaFic >= kMaximoSlots) {
    SinMemoria(a);
    return 0;
  }
  // TablaFic is the highest slot handed out. Freeing a slot leaves it unchanged, so holes below it
  // are found by IndiceFic being 0.
  return ++a.TablaFic;
}

// The first free slot, else a new one at the end (0: none left).
int SlotLibreONuevo(TAplicacion& a) {
  for (int s = 1; s <= a.TablaFic; ++s)
    if (a.IndiceFic[s] == 0) return s;
  return NuevoSlot(a);
}

// Removes the field objects whose names, from the second character, start
// with Marca, keeping the others in order.
void QuitarCamposMarcados(TAplicacion& a, const QString& marca) {
  int destino = 0;
  for (int i = 1; i <= a.NumerodeCampos; ++i) {
    TField* c = a.Campos[i];
    // Skipping the first character drops the "F" of the prefix: the mark "12005" matches fields
    // named "F12005...", and "CDS300" matches "FCDS300...".
    if (c && c->Name().mid(1, marca.size()) == marca) continue;
    // The write position never passes the read position, so the list can be compacted in place.
    a.Campos[++destino] = c;
  }
  for (int i = destino + 1; i <= a.NumerodeCampos; ++i) a.Campos[i] = nullptr;
  a.NumerodeCampos = destino;
}

// Frees the field objects created after position Desde.
void QuitarCamposDesde(TAplicacion& a, int desde) {
  // Used as a rollback: the caller notes NumerodeCampos before it starts, and everything added
  // since is removed, last first.
  for (int i = a.NumerodeCampos; i > desde; --i) {
    delete a.Campos[i];
    a.Campos[i] = nullptr;
  }
  a.NumerodeCampos = desde;
}

// Frees what a slot holds and leaves it free.
void LiberarSlot(TAplicacion& a, int slot) {
  // The data source goes before the dataset it points to. Deleting a null pointer does nothing, so
  // the three engine arrays need no test. Field objects are not touched here; callers remove them
  // first.
  delete a.Source[slot];
  a.Source[slot] = nullptr;
  delete a.Ficheros[slot];
  a.Ficheros[slot] = nullptr;
  delete a.FicherosIB[slot];
  a.FicherosIB[slot] = nullptr;
  delete a.FicherosSQL[slot];
  a.FicherosSQL[slot] = nullptr;
  a.Claves[slot].clear();
  a.TipoFic[slot] = 0;
  a.IndiceFic[slot] = 0;
}

QString PrefijoFichero(int numero) { return QStringLiteral("F") + EnteroATexto(numero, 5); }
// Client datasets name their fields by slot, not by file number, so fields of datasets registered
// without a number can still be found on closing.
QString PrefijoSlot(int slot) { return QStringLiteral("FCDS") + EnteroATexto(slot, 3); }

// A company code or a program folder that may become a file or table name.
bool NombreSeguro(const QString& nombre) { return CodigoEmpresaValido(nombre); }

// Places the dataset in the slot's array of its engine, with kind 1 and a
// data source.
void PonerEnSlot(TAplicacion& a, int slot, TTablaSQL* tabla, int tipoFic) {
  if (auto* t = qobject_cast<TTable*>(tabla))
    a.Ficheros[slot] = t;
  else if (auto* t = qobject_cast<TIBTable*>(tabla))
    a.FicherosIB[slot] = t;
  else if (auto* t = qobject_cast<TMSTable*>(tabla))
    a.FicherosSQL[slot] = t;
  // The kind matters later: 2 marks a temporary table and makes EsParadox answer Local for this
  // slot. IndiceFic is left for the caller to set, so the slot still counts as free until the
  // opening succeeds.
  a.TipoFic[slot] = tipoFic;
  a.Source[slot] = new TDataSource(&a);
  a.Source[slot]->setDataSet(tabla);
  a.Claves[slot].clear();
}
}  // namespace

// Makes one field object per field definition, so the definitions must be loaded beforehand. With
// 2500 objects in use the next one fails: the fields added by this call are removed, earlier ones
// stay, and the program is asked to end.
bool TAplicacion::CrearCamposPersistentes(TDataSet* Conjunto, const QString& Prefijo) {
  const int inicio = NumerodeCampos;
  for (const TFieldDef& d : Conjunto->FieldDefs()) {
    if (NumerodeCampos + 1 > kMaximoCampos) {
      QuitarCamposDesde(*this, inicio);
      SinMemoria(*this);
      return false;
    }
    auto* campo = new TField(this);
    campo->setName(Prefijo + d.Name);
    campo->setFieldName(d.Name);
    campo->setDataSet(Conjunto);
    Campos[++NumerodeCampos] = campo;
  }
  return true;
}

bool TAplicacion::EsTemporalSqlIte(int NumeroFichero) const {
  return FicherosTemporalesSqlIte.contains(NumeroFichero);
}

// Chooses the access path of a file; the order of the tests decides. Fixed numbers come first,
// then the engine of the owning program, then SQLite working tables, and last the general engine
// in TipoBD.
TMotorFichero TAplicacion::EsParadox(int Numero, int Asignado) const {
  using enum TMotorFichero;
  // Tested before the program range, where 99000 would otherwise count as a file of program 99.
  if (Numero == 99000) return Local;
  if (Numero >= 900 && Numero <= 950) return Sistema;
  if (Numero > 1000) {
    // The thousands give the program: 12005 belongs to program 12. A program with engine code 0
    // falls through to the general engine, unless VersionRemota is set.
    const int programa = Numero / 1000;
    const int t = programa >= 1 && programa <= 100 ? TipoBDAplicacion[programa] : 0;
    if (t != 0 || VersionRemota) {
      // Engine codes of a located program map to their access paths.
      switch (t) {
        case 3:
        case 13: return SQLServer;
        case 2:
        case 12: return Firebird;
        case 11: return Local;
        default: return MotorDeCodigo(t);
      }
    }
  }
  if (EsTemporalSqlIte(Numero)) return Temporal;
  // Asignado is checked against the slot range before it indexes TipoFic; passing 0 leaves the
  // slot's kind out of the decision.
  if (EsMotorBD(TipoBD, mbLocal) || (Asignado >= 1 && Asignado <= kMaximoSlots && TipoFic[Asignado] == 2))
    return Local;
  if (EsMotorBD(TipoBD, mbFirebird)) return Firebird;
  return SQLServer;
}

bool TAplicacion::AbrirFicheroAplicacion(int NumeroFichero) {
  int indice = 0;
  return AbrirFicheroAplicacion(NumeroFichero, indice);
}

// False does not prove that the file was opened: it is also returned when no slot is left or the
// number is not handled. Company and system files report database errors by throwing
// ErrorBaseDatos, and program files by returning true.
bool TAplicacion::AbrirFicheroAplicacion(int NumeroFichero, int& IndiceFichero) {
  const int n = NumeroFichero;
  if (TipoBD > 10 && EsTemporalSqlIte(n)) return false;

  IndiceFichero = 0;
  int libre = 0;
  // The search goes on after the first free slot because the file may be open further up: with
  // slot 3 free and the file in slot 7, the answer is 7. The n > 0 test keeps free slots (0) and
  // unnumbered client datasets (-1) from matching.
  for (int s = 1; s <= TablaFic; ++s) {
    if (IndiceFic[s] == 0 && libre == 0) libre = s;
    if (n > 0 && IndiceFic[s] == n) {
      IndiceFichero = s;
      return false;
    }
  }
  // Files 11 and 909 never reuse a freed slot.
  const int slot = (libre != 0 && n != 11 && n != 909) ? libre : NuevoSlot(*this);
  if (slot == 0) return false;
  // Set before the opening is tried, so a slot number here does not show that the file is open;
  // IndiceFic[slot] == n does.
  IndiceFichero = slot;

  if (n >= 1 && n <= 500) {
    // A company file. Errors reach the caller; the slot is registered only
    // once the file is open, and a failure leaves nothing behind.
    if (!NombreSeguro(BDatos)) throw ErrorBaseDatos(QStringLiteral("Código de empresa no válido: ") + BDatos);
    // Company code plus three-character file number: code "ABC" and file 120 give "ABC120".
    const QString nombre = BDatos + EnteroATexto(n, 3);
    TTablaSQL* tabla = nullptr;
    TMotorBD motor;
    if (!MotorDeTipoBD(TipoBD, motor)) return false;
    if (motor == mbLocal) {
      auto* t = new TTable(this);
      t->setDatabaseName(BasedeDatos ? BasedeDatos->DatabaseName() : QString());
      tabla = t;
    } else if (motor == mbFirebird) {
      auto* t = new TIBTable(this);
      t->setDatabase(BasedeDatosIB);
      tabla = t;
    } else {
      auto* t = new TMSTable(this);
      t->setConnection(ConexionSQL);
      tabla = t;
    }
    tabla->setTableName(nombre);
    // Remembered so that a failure removes only the fields of this file.
    const int inicio = NumerodeCampos;
    PonerEnSlot(*this, slot, tabla, 1);
    try {
      // Must come before CrearCamposPersistentes, which loops over the definitions loaded here.
      tabla->UpdateFieldDefs();
      if (!CrearCamposPersistentes(tabla, PrefijoFichero(n))) {
        LiberarSlot(*this, slot);
        return false;
      }
      tabla->UpdateIndexDefs();
      Claves[slot] = tabla->IndexFields();
      // The SQL Server table stays closed: it is read through queries.
      if (!qobject_cast<TMSTable*>(tabla)) tabla->Open();
    } catch (const EDatabaseError& e) {
      // Fields are removed before the slot because they point to the dataset that LiberarSlot
      // deletes.
      QuitarCamposDesde(*this, inicio);
      LiberarSlot(*this, slot);
      throw ErrorBaseDatos(e.Mensaje);
    }
    IndiceFic[slot] = n;
    return false;
  }

  if (n >= 900 && n <= 950) {
    // A system table; numbers without a table have nothing to read.
    if (n > 940 || !CrearFichero900) return true;
    // The creator runs only when no table exists yet and is expected to leave it in Fichero900[n];
    // a null there afterwards returns true.
    if (!Fichero900[n]) CrearFichero900(n);
    TClientDataSet* tabla = Fichero900[n];
    if (!tabla) return true;
    if (!CrearCamposPersistentes(tabla, PrefijoSlot(slot))) {
      // The table lives in Fichero900 and not in the slot's arrays, so it is deleted here.
      // Clearing the pointer makes the next opening create it again.
      delete tabla;
      Fichero900[n] = nullptr;
      return false;
    }
    Claves[slot] = tabla->IndexFields();
    try {
      tabla->Open();
    } catch (const EDatabaseError& e) {
      // The prefix loses its "F" because QuitarCamposMarcados compares from the second character.
      QuitarCamposMarcados(*this, PrefijoSlot(slot).mid(1));
      delete tabla;
      Fichero900[n] = nullptr;
      Claves[slot].clear();
      throw ErrorBaseDatos(e.Mensaje);
    }
    IndiceFic[slot] = n;
    return false;
  }

  if (n >= 1001 && n <= 97999) {
    // For 12005, p is 12 and f is 5.
    const int p = n / 1000;
    const int f = n - p * 1000;
    if (!ExisteAplicacion[p] || BDAPlicacion[p].isEmpty()) return false;
    // Programs 2, 3, 7 and 21 take their folder from TipoAplicacion; the others use their own
    // name.
    const QString carpeta = (p == 2 || p == 3 || p == 7 || p == 21) ? TipoAplicacion[p] : Aplicaciones[p];
    // Codes become folder and table names: an invalid one opens nothing.
    if (!NombreSeguro(BDAPlicacion[p]) || !NombreSeguro(carpeta)) return true;
    const QString ruta = RutaPlataforma(DiscoAplicacion[p] + RutaRaiz + QStringLiteral("\\") + carpeta +
                                        QStringLiteral("\\DATOS\\") + BDAPlicacion[p]);
    const QString fichero = BDAPlicacion[p] + EnteroATexto(f, 3) + QStringLiteral(".DB");
    return FicheroExterno(n, slot, carpeta, f, ruta, fichero, false);
  }

  if (n == 99000) {
    // The callback receives the slot chosen above; this method does not register it in IndiceFic.
    if (FicheroTemporal) FicheroTemporal(n, slot);
    return false;
  }

  // Any other number opens nothing; the slot stays free.
  return false;
}

// Opens another program's file in a slot already chosen by the caller. True means failure.
// Exceptions of the handled types are not passed on: their text goes to ErrorFicheroExterno, while
// the other failures leave that text as it was.
bool TAplicacion::FicheroExterno(int NumeroFichero, int IndiceAsignado, const QString& NombreAplicacion,
                                 int FicheroAplicacion, const QString& NombreRuta,
                                 const QString& NombreFichero, bool Exclusivo) {
  Q_UNUSED(NombreAplicacion);
  Q_UNUSED(FicheroAplicacion);
  Q_UNUSED(Exclusivo);
  const int n = NumeroFichero;
  const int slot = IndiceAsignado;
  if (slot < 1 || slot > kMaximoSlots) return true;
  const int p = n / 1000;
  const bool dePrograma = n >= 1001 && n <= 98999 && p >= 1 && p <= 100;
  // The table name for the server engines; the local engine uses NombreRuta and NombreFichero
  // instead.
  const QString nombre = dePrograma ? BDAPlicacion[p] + EnteroATexto(n - p * 1000, 3) : QString();
  const int inicio = NumerodeCampos;
  try {
    TTablaSQL* tabla = nullptr;
    switch (EsParadox(n, slot)) {
      case TMotorFichero::Firebird: {
        // The connection is taken from an array indexed by program, so p must be a valid program
        // number.
        if (!dePrograma) return true;
        auto* t = new TIBTable(this);
        t->setDatabase(BasedeDatosIBExt[p]);
        t->setTableName(nombre);
        tabla = t;
        break;
      }
      case TMotorFichero::Local: {
        auto* t = new TTable(this);
        t->setDatabaseName(NombreRuta);
        t->setTableName(NombreFichero);
        tabla = t;
        break;
      }
      case TMotorFichero::SQLServer: {
        if (!dePrograma) return true;
        auto* t = new TMSTable(this);
        t->setConnection(ConexionSQLExt[p]);
        t->setTableName(nombre);
        tabla = t;
        break;
      }
      default:
        return true;  // no dataset for this access path
    }
    // The switch returns only before a table is created, so up to this point there is nothing to
    // undo.
    PonerEnSlot(*this, slot, tabla, 1);
    tabla->UpdateFieldDefs();
    if (!CrearCamposPersistentes(tabla, PrefijoFichero(n))) {
      LiberarSlot(*this, slot);
      return true;
    }
    tabla->UpdateIndexDefs();
    Claves[slot] = tabla->IndexFields();
    if (!qobject_cast<TMSTable*>(tabla)) tabla->Open();
  } catch (const ErrorPrograma& e) {
    ErrorFicheroExterno = e.Mensaje();
    QuitarCamposDesde(*this, inicio);
    LiberarSlot(*this, slot);
    return true;
  } catch (const EDatabaseError& e) {
    ErrorFicheroExterno = e.Mensaje;
    QuitarCamposDesde(*this, inicio);
    LiberarSlot(*this, slot);
    return true;
  } catch (const std::exception& e) {
    ErrorFicheroExterno = QString::fromLocal8Bit(e.what());
    QuitarCamposDesde(*this, inicio);
    LiberarSlot(*this, slot);
    return true;
  }
  // Registered last, so a search by number finds only files whose opening was completed.
  IndiceFic[slot] = n;
  return false;
}

// Leaves an empty working table. Below 10, TipoBD means a local table held in a slot; above 10, a
// SQLite table without one; at exactly 10 nothing is done.
void TAplicacion::AbrirFicheroTemporal(int NumeroFichero) {
  const int n = NumeroFichero;
  if (TipoBD < 10) {
    int slot = 0;
    for (int s = 1; s <= TablaFic; ++s)
      if (IndiceFic[s] == n) {
        slot = s;
        break;
      }
    if (slot != 0)
      CerrarFichero(n);
    else
      slot = NuevoSlot(*this);
    if (slot == 0) return;
    if (!NombreSeguro(BDatos)) throw ErrorBaseDatos(QStringLiteral("Código de empresa no válido: ") + BDatos);
    QString carpeta, nombre;
    if (n < 1000) {
      carpeta = RutaTemporales;
      nombre = BDatos + EnteroATexto(n, 3);
    } else {
      const QString programa = n / 1000 <= 100 ? Aplicaciones[n / 1000] : QString();
      if (!NombreSeguro(programa)) return;
      carpeta = RutaPlataforma(DiscoLocal + RutaRaiz + QStringLiteral("\\") + programa + QStringLiteral("\\TEMP"));
      // Keeps the last three of five digits: 12005 gives "005", the file number within its
      // program.
      nombre = BDatos + EnteroATexto(n, 5).mid(2, 3);
    }
    auto* tabla = new TTable(this);
    tabla->setDatabaseName(RutaPlataforma(carpeta));
    tabla->setTableName(nombre);
    // Exclusive use is set before the table is emptied and opened.
    tabla->setExclusive(true);
    const int inicio = NumerodeCampos;
    PonerEnSlot(*this, slot, tabla, 2);
    try {
      tabla->UpdateFieldDefs();
      if (!CrearCamposPersistentes(tabla, PrefijoFichero(n))) {
        LiberarSlot(*this, slot);
        return;
      }
      tabla->UpdateIndexDefs();
      Claves[slot] = tabla->IndexFields();
      tabla->EmptyTable();
      tabla->Open();
    } catch (const EDatabaseError& e) {
      QuitarCamposDesde(*this, inicio);
      LiberarSlot(*this, slot);
      throw ErrorBaseDatos(e.Mensaje);
    }
    IndiceFic[slot] = n;
    return;
  }
  if (TipoBD > 10) {
    // The SQLite working table is emptied; it takes no slot.
    if (!NombreSeguro(BDatos)) throw ErrorBaseDatos(QStringLiteral("Código de empresa no válido: ") + BDatos);
    QSqlQuery q(BaseTemporales(*this));
    // A table name cannot be a bound parameter, so it is joined to the statement; this is why
    // BDatos is checked first.
    if (!q.exec(QStringLiteral("DELETE FROM  ") + BDatos + EnteroATexto(n, 3)))
      throw ErrorBaseDatos(q.lastError().text());
  }
}

void TAplicacion::InicializarFicheroTemporal(int NumeroFichero) {
  const int n = NumeroFichero;
  if (TipoBD < 10) {
    int slot = 0;
    for (int s = 1; s <= TablaFic && slot == 0; ++s)
      if (IndiceFic[s] == n) slot = s;
    // Only a table already open in the local engine's array can be reset; otherwise the user is
    // told and nothing changes.
    if (slot == 0 || !Ficheros[slot]) {
      MensajeAviso(QStringLiteral("No se ha creado el fichero temporal"));
      return;
    }
    try {
      // Emptying happens between closing and reopening. The slot, its data source and its field
      // objects are kept, so references to them remain valid.
      Ficheros[slot]->Close();
      Ficheros[slot]->EmptyTable();
      Ficheros[slot]->Open();
    } catch (const EDatabaseError& e) {
      throw ErrorBaseDatos(e.Mensaje);
    }
    return;
  }
  // With SQLite, opening and resetting are the same operation: deleting the rows.
  if (TipoBD > 10) AbrirFicheroTemporal(n);
}

void TAplicacion::CerrarFichero(int NumeroFichero) {
  const int n = NumeroFichero;
  // A file that is not open has nothing to close.
  int slot = 0;
  for (int s = 1; s <= TablaFic && slot == 0; ++s)
    if (n > 0 && IndiceFic[s] == n) slot = s;
  if (slot == 0) return;

  if (EsParadox(n, slot) == TMotorFichero::Sistema) {
    // Numbers 941 to 950 have no entry in Fichero900, so null is passed for them.
    TClientDataSet* tabla = n <= 940 ? Fichero900[n] : nullptr;
    // Cleared before the table is deleted, so that the next opening calls the creator again.
    if (n <= 940) Fichero900[n] = nullptr;
    CerrarFicheroClientDataSet(tabla, slot);
    return;
  }
  // Fields first, while the dataset they point to still exists.
  QuitarCamposMarcados(*this, EnteroATexto(n, 5));
  LiberarSlot(*this, slot);
}

// Registers a dataset made by the caller; true means it was not registered. On failure or
// exception FicheroAsignado stays 0 and the dataset is not deleted here. After success,
// CerrarFicheroClientDataSet deletes it.
bool TAplicacion::AbrirFicheroClientDataSet(TClientDataSet* Fichero, int& FicheroAsignado) {
  FicheroAsignado = 0;
  if (!Fichero) return true;
  const int slot = SlotLibreONuevo(*this);
  if (slot == 0) return true;
  const int inicio = NumerodeCampos;
  if (!CrearCamposPersistentes(Fichero, PrefijoSlot(slot))) return true;
  try {
    Fichero->Open();
  } catch (const EDatabaseError& e) {
    QuitarCamposDesde(*this, inicio);
    throw ErrorBaseDatos(e.Mensaje);
  }
  // -1 marks the slot as taken without a file number, so searches by number skip it and
  // CerrarFichero cannot close it.
  IndiceFic[slot] = -1;
  FicheroAsignado = slot;
  return false;
}

void CerrarConjuntoRegistrado(TAplicacion* Aplicacion, TClientDataSet*& Conjunto, int& Numero) {
  // The caller's pointer is cleared before anything is deleted. A second call then finds null and
  // 0 and does nothing.
  TClientDataSet* conjunto = std::exchange(Conjunto, nullptr);
  if (Aplicacion && Numero != 0)
    Aplicacion->CerrarFicheroClientDataSet(conjunto, Numero);
  else
    delete conjunto;
  Numero = 0;
}

void TAplicacion::CerrarFicheroClientDataSet(TClientDataSet* Fichero, int IndiceFichero) {
  // An index outside 1 to 300 changes nothing, and Fichero is then not deleted.
  if (IndiceFichero < 1 || IndiceFichero > kMaximoSlots) return;
  QuitarCamposMarcados(*this, QStringLiteral("CDS") + EnteroATexto(IndiceFichero, 3));
  delete Fichero;
  // From here the slot can be reused; TablaFic does not go down.
  IndiceFic[IndiceFichero] = 0;
}
