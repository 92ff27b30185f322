"""The abbreviated and PYME cooperative packs of 2015, CUENTAS2015ABREVIADO
(install/ZIDUDU/CUENTAS/2015/ABREVIADOCOOPERATIVA/) and CUENTAS2015PYMECOOP
(install/ZIDUDU/CUENTAS/2015/PYMECOOPERATIVA/): the on-screen pages of the
balance-sheet and profit-and-loss screens and the templates they print
on, drawn after the published abbreviated and PYME models of the annual
accounts of cooperatives. Called by scripts/definiciones-cuentas, whose
drawing helpers it uses (base); the page helpers of the normal pack are
shared (cuentas_normal_cooperativa)."""

import os

import cuentas_normal_cooperativa as normal

# The rows of the balance sheets and of the profit and loss account, (line,
# caption, page, top on the screen): the text tables the statement screens
# read (statements/data/<member>.txt), so that a page and its screen show
# the same captions at the same heights.
TABLAS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "statements", "data")


def leer_filas(miembro):
    filas = []
    with open(os.path.join(TABLAS, miembro + ".txt"), encoding="utf-8") as f:
        for fila in f.read().split("\n"):
            if not fila or fila[0] in "#=":
                continue
            linea, texto, pagina, arriba = fila.split("|")
            filas.append((linea, texto, int(pagina), int(arriba)))
    return filas


BALANCE_ABREVIADO = leer_filas("BalanceAbreviadoCooperativa")
BALANCE_PYME = leer_filas("BalancePymeCooperativa")
# The same rows on both forms; the PYME form's three captions of its own.
PERDIDAS = leer_filas("PerdidasGananciasCooperativa")

PERDIDAS_PYME_TEXTOS = {"C02": "2. Variación de existencias", "C21": "A) RESULTADO DE EXPLOTACION",
                        "C33": "18. Impuesto sobre beneficios"}


def perdidas(pyme):
    return [(c, PERDIDAS_PYME_TEXTOS.get(c, t) if pyme else t, p, a) for c, t, p, a in PERDIDAS]


def nivel(texto):
    """Lettered headings, results and totals 0; roman numerals 1; numbered
    lines 2 on a balance sheet, 1 on a profit and loss; lettered sub-lines
    one deeper."""
    t = texto.strip()
    if t.startswith("TOTAL") or (len(t) > 1 and t[0] in "ABCD" and t[1] in ")-"):
        return 0
    return normal.nivel(texto)


def filas(lineas, pagina=None):
    return [(c, t.strip(), "", nivel(t), nivel(t) == 0) for c, t, p, _ in lineas if pagina in (None, p)]


FUENTE_ABREVIADO = (
    "CUENTAS2015ABREVIADO: pages and templates drawn by this program (scripts/definiciones-cuentas and "
    "scripts/cuentas_cooperativas_2015.py) after the published abbreviated models of the balance sheet and the "
    "profit and loss account of cooperatives (Orden EHA/3360/2010, normas sobre los aspectos contables de las "
    "sociedades cooperativas, over the Plan General de Contabilidad, Real Decreto 1514/2007, third part): their "
    "captions in the published order; frames, positions and page splits are our own. No page picture is shipped: "
    "a picture of the name the screen or the template gives, placed beside the definition, is drawn under the "
    "page.")

FUENTE_PYME = (
    "CUENTAS2015PYMECOOP: pages and templates drawn by this program (scripts/definiciones-cuentas and "
    "scripts/cuentas_cooperativas_2015.py) after the published PYME models of the balance sheet and the profit "
    "and loss account of cooperatives (Orden EHA/3360/2010, normas sobre los aspectos contables de las sociedades "
    "cooperativas, over the Plan General de Contabilidad de Pequeñas y Medianas Empresas, Real Decreto 1515/2007): "
    "their captions in the published order; frames, positions and page splits are our own. No page picture is "
    "shipped: a picture of the name the screen or the template gives, placed beside the definition, is drawn "
    "under the page.")

# Each pack: folder, source, the screen pages (name, height, title, lines,
# x of the current and previous columns) and the templates.
PAQUETES = [
    ("ABREVIADOCOOPERATIVA", FUENTE_ABREVIADO, "ABREVIADO", BALANCE_ABREVIADO, [750, 900, 750], perdidas(False), 885,
     (427, 548), "BALANCE DE SITUACIÓN ABREVIADO COOPERATIVAS", "CUENTA DE PÉRDIDAS Y GANANCIAS ABREVIADA COOPERATIVAS",
     ("BCA1", "BCA2.1", "BCA2.2"), "PCA"),
    ("PYMECOOPERATIVA", FUENTE_PYME, "PYME", BALANCE_PYME, [750, 875, 750], perdidas(True), 890, (426, 547),
     "BALANCE DE SITUACIÓN PYMES COOPERATIVAS", "CUENTA DE PÉRDIDAS Y GANANCIAS PYMES COOPERATIVAS",
     ("BCP1", "BCP2.1", "BCP2.2"), "PCP"),
]

CABEZAS_BALANCE = ["ACTIVO", "PATRIMONIO NETO Y PASIVO", "PATRIMONIO NETO Y PASIVO"]


def plantilla_balance(base, nombre, titulo, codigos, lineas):
    paginas = []
    for n in (1, 2, 3):
        p = base.Pagina("Pagina%d" % n)
        base.cabecera(p, titulo, codigos[n - 1])
        base.unidad(p)
        f = filas(lineas, n)
        base.tabla(p, CABEZAS_BALANCE[n - 1], f, alto_fila=base.alto_filas(p, len(f)))
        base.notas(p, True)
        normal.sufijar(p, n, True)
        paginas.append(p)
    return (nombre, paginas)


def plantilla_perdidas(base, nombre, titulo, codigo, lineas):
    p = base.Pagina("Pagina1")
    base.cabecera(p, titulo, codigo)
    f = filas(lineas)
    base.tabla(p, "(DEBE) / HABER", f, ("(1)", "(2)"), base.alto_filas(p, len(f)))
    base.notas(p, False, 1)
    return (nombre, [p])


def pantallas(base, forma, balance, altos, lineas_perdidas, alto_perdidas, x_perdidas, titulo_balance,
              titulo_perdidas):
    r = []
    for n in (1, 2, 3):
        f = [(c, t, codigo, niv, neg, a) for (c, t, codigo, niv, neg), (_, _, _, a) in
             zip(filas(balance, n), [x for x in balance if x[2] == n])]
        nombre = "PBALANCE_%s%d" % (forma, n)
        r.append((nombre, base.pantalla(nombre, altos[n - 1], titulo_balance + " - " + CABEZAS_BALANCE[n - 1], f, 34,
                                        425, 547, 120)))
    f = [(c, t, codigo, niv, neg, a) for (c, t, codigo, niv, neg), (_, _, _, a) in
         zip(filas(lineas_perdidas), lineas_perdidas)]
    nombre = "PPYG_%s1" % forma
    r.append((nombre, base.pantalla(nombre, alto_perdidas, titulo_perdidas, f, 34, x_perdidas[0], x_perdidas[1],
                                    120)))
    return r


def generar(base):
    for (carpeta, fuente, forma, balance, altos, lineas_perdidas, alto_perdidas, x_perdidas, titulo_balance,
         titulo_perdidas, codigos_balance, codigo_perdidas) in PAQUETES:
        ruta = os.path.join(base.CUENTAS, "2015", carpeta)
        os.makedirs(ruta, exist_ok=True)
        ficheros = []
        for nombre, pagina in pantallas(base, forma, balance, altos, lineas_perdidas, alto_perdidas, x_perdidas,
                                        titulo_balance, titulo_perdidas):
            base.escribir_json_pantalla(os.path.join(ruta, nombre + ".JSON"), fuente, nombre, pagina)
            ficheros.append(nombre)
        for informe in (plantilla_balance(base, "BALANCE_" + forma, titulo_balance, codigos_balance, balance),
                        plantilla_perdidas(base, "PYG_" + forma, titulo_perdidas, codigo_perdidas, lineas_perdidas)):
            base.escribir_json_informes(os.path.join(ruta, informe[0] + ".JSON"), fuente, [informe])
            ficheros.append(informe[0])
        with open(os.path.join(ruta, "SOURCES"), "w", encoding="utf-8") as f:
            f.write(fuente + "\n")
            f.write("Files: " + ", ".join(n + ".JSON" for n in ficheros) + "\n")
